/*
 * Holds the window's layout as constant data: shared colours, fonts and frame choices, a helper
 * for the catalogue's check box rows, and kFormLayout itself. The table order is the creation
 * order, so a parent row must come before its children; lookups, teardown and ShowingElements all
 * follow this order. Btn_Setup and Btn_End share one set of bounds, and the page changes show only
 * one of them at a time. Lab_diy and Lab_Back both end at the right edge 592 (504 + 88 and 542 +
 * 50), and each click handler swaps one for the other. The 22 entries must match the size declared
 * in the header.
 */
#include "window/form_layout.h"

namespace dorv::window {
namespace {

// Colours are given as R, G and B bytes; FontOf packs them into a TColor.
constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kYellow{255, 255, 0};
constexpr TRgb kGreen{0, 128, 0};
// kPlain has no colour, so controls using it take the system's window-text colour.
constexpr TFontDesc kPlain{L"Tahoma", 11, std::nullopt};
constexpr TFontDesc kWhiteText{L"Tahoma", 11, kWhite};
// The two large action buttons share this font, at 15 pixels in green.
constexpr TFontDesc kActionText{L"宋体", 15, kGreen};
// The minimise button's hot look is its pressed frame.
constexpr TFrames kMinimiseFrames{0, 2, 2, 3};

using enum TElementKind;
using enum TTextAlign;

// Every row sits inside Kulists at height 17, in white text with the glow off; only the place,
// width, caption and tab order vary.
constexpr TElementDesc CheckBoxRow(std::wstring_view name, int left, int top, int width,
                                   std::wstring_view caption, int tabOrder) {
  // Kulists comes before these rows in kFormLayout, as the parent lookup in the window's
  // constructor needs. The tab orders 0 to 7 rank the rows within Kulists, separately from their
  // place in the table.
  return {.Name = name,
          .Kind = CheckBox,
          .Parent = L"Kulists",
          .Left = left,
          .Top = top,
          .Width = width,
          .Height = 17,
          .Text = caption,
          .Font = kWhiteText,
          .Image = L"MlSkinCheckBox",
          .NoGlow = true,
          .TabOrder = tabOrder};
}

}  // namespace

// clang-format off
const std::array<TElementDesc, 22> kFormLayout = {{
    {.Name = L"Pic_bg", .Kind = Picture, .Left = 0, .Top = 0, .Width = 600, .Height = 300,
     .Image = kBackgroundPicture},
    {.Name = L"Pic_Logo", .Kind = Picture, .Left = 149, .Top = 55, .Width = 288, .Height = 118,
     .Image = kLogoPicture},
    {.Name = L"Btn_Close", .Kind = Button, .Left = 568, .Top = 8, .Width = 24, .Height = 20,
     .Font = kPlain, .Image = L"关闭", .HandCursor = true, .TabOrder = 0},
    {.Name = L"Pro_Run", .Kind = ProgressBar, .Left = 40, .Top = 248, .Width = 522, .Height = 17,
     .Visible = false, .Font = kPlain, .Image = L"MlSkinBar_cur",
     .BackgroundImage = L"MlSkinBar_base"},
    {.Name = L"Lab_Run", .Kind = Label, .Left = 40, .Top = 229, .Width = 522, .Height = 17,
     .Visible = false, .Text = L"正在提取资源,请稍候...", .Font = kWhiteText, .NoGlow = true},
    {.Name = L"Btn_mi", .Kind = Button, .Left = 542, .Top = 8, .Width = 24, .Height = 20,
     .Font = kPlain, .Image = L"缩小", .Frames = kMinimiseFrames, .HandCursor = true,
     .TabOrder = 3},
    {.Name = L"Btn_Setup", .Kind = Button, .Left = 212, .Top = 210, .Width = 166, .Height = 48,
     .Text = L"立即安装(&I)", .EnglishText = L"install(&i)", .Font = kActionText, .Image = L"btn",
     .HandCursor = true, .TabOrder = 4},
    {.Name = L"Lab_title", .Kind = Label, .Left = 10, .Top = 8, .Width = 279, .Height = 18,
     .Text = L"软件运行库Dorv_3.5[x86/x64] - dorv.example",
     .EnglishText = L"Dorv[x86/x64] - dorv.example", .Font = kWhiteText},
    {.Name = L"Lab_kuinfo", .Kind = Label, .Left = 10, .Top = 277, .Width = 471, .Height = 21,
     .Text = L"VB6/VC2005/VC2008/VC2010/VC2012/VC2013/VC2015-2022/DX9", .Font = kWhiteText},
    {.Name = L"Lab_diy", .Kind = Label, .Left = 504, .Top = 277, .Width = 88, .Height = 23,
     .Text = L"自定义安装>", .EnglishText = L"Custom install>", .Font = kWhiteText,
     .Align = Right, .HandCursor = true},
    {.Name = L"Kulists", .Kind = ScrollBox, .Left = 40, .Top = 34, .Width = 522, .Height = 151,
     .Visible = false, .Font = kPlain, .TabOrder = 8},
    CheckBoxRow(L"Cb_vb6", 279, 98, 174, L"Visual Basic Virtual Machine 6", 0),
    CheckBoxRow(L"Cb_vc2005", 75, 52, 182, L"Microsoft Visual C++ 2005", 1),
    CheckBoxRow(L"Cb_vc2008", 75, 75, 182, L"Microsoft Visual C++ 2008", 2),
    CheckBoxRow(L"Cb_vc2010", 75, 98, 182, L"Microsoft Visual C++ 2010", 3),
    CheckBoxRow(L"Cb_vc2012", 75, 121, 182, L"Microsoft Visual C++ 2012", 4),
    CheckBoxRow(L"Cb_vc2013", 279, 52, 182, L"Microsoft Visual C++ 2013", 5),
    CheckBoxRow(L"Cb_vc2019", 279, 75, 182, L"Microsoft Visual C++ 2015-2022", 6),
    CheckBoxRow(L"Cb_dc9", 279, 121, 182, L"DirectX9.0C", 7),
    {.Name = L"Lab_Back", .Kind = Label, .Left = 542, .Top = 277, .Width = 50, .Height = 23,
     .Visible = false, .Text = L"<返回", .EnglishText = L"<Return", .Font = kWhiteText,
     .Align = Right, .HandCursor = true},
    {.Name = L"Btn_End", .Kind = Button, .Left = 212, .Top = 210, .Width = 166, .Height = 48,
     .Visible = false, .Text = L"完成(&E)", .EnglishText = L"OK(&K)", .Font = kActionText,
     .Image = L"btn", .HandCursor = true, .TabOrder = 10},
    {.Name = L"Lab_error", .Kind = Label, .Left = 40, .Top = 185, .Width = 522, .Height = 17,
     .Font = {L"Tahoma", 11, kYellow}, .Align = Center},
}};
// clang-format on

}  // namespace dorv::window
