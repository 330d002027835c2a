#pragma once
// The main window's layout as data: every element in creation order with its place, texts in
// both languages, font and pictures. The window builds its controls from this table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dorv::window {

enum class TElementKind { Picture, Button, ProgressBar, Label, ScrollBox, CheckBox };
enum class TTextAlign { Left, Right, Center };

struct TRgb {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

struct TFontDesc {
  std::wstring_view Name{};
  int HeightPx = 0;
  // None: the system's window-text colour.
  std::optional<TRgb> Color{};
};

// Frame indices of a skin strip for the normal, hot, pressed and disabled looks.
struct TFrames {
  int Normal = 0, Hot = 1, Pressed = 2, Disable = 3;
};

struct TElementDesc {
  std::wstring_view Name{};
  TElementKind Kind = TElementKind::Picture;
  // Empty: the window itself.
  std::wstring_view Parent{};
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  std::wstring_view Text{};
  // Empty: the text stays as it is when the English texts are applied.
  std::wstring_view EnglishText{};
  TFontDesc Font{};
  // A skin image name, or for pictures the window's own picture.
  std::wstring_view Image{};
  // A progress bar's track picture.
  std::wstring_view BackgroundImage{};
  TFrames Frames{};
  TTextAlign Align = TTextAlign::Left;
  bool HandCursor = false;
  // Labels and check boxes glow behind their captions unless the design says otherwise.
  bool NoGlow = false;
  // -1: the element takes no place in the tab order.
  int TabOrder = -1;
};

inline constexpr std::wstring_view kBackgroundPicture = L"background";
inline constexpr std::wstring_view kLogoPicture = L"logo";
// The family the window switches its labels and buttons to where it is installed.
inline constexpr std::wstring_view kPreferredFamily = L"微软雅黑";
inline constexpr int kPreferredLabelPoints = 10;

inline constexpr int kFormWidth = 600;
inline constexpr int kFormHeight = 300;
inline constexpr TFontDesc kFormFont{L"Tahoma", 11, std::nullopt};

extern const std::array<TElementDesc, 22> kFormLayout;

// The check box of each catalogue row, in catalogue order.
inline constexpr std::array<std::wstring_view, 8> kRowCheckBoxes = {
    L"Cb_vb6",    L"Cb_vc2005", L"Cb_vc2008", L"Cb_vc2010",
    L"Cb_vc2012", L"Cb_vc2013", L"Cb_vc2019", L"Cb_dc9"};

}  // namespace dorv::window
