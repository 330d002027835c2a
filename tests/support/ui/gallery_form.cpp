/*
 * Builds a form that shows skin controls in their visual states over a PNG background loaded from
 * a file. The constructor places and configures each control, including disabled, ticked and
 * scrolled cases. ShowStates then sends pointer, press, scroll and focus events to reach the hot,
 * pressed and focused states. TextAreas returns, in form coordinates and grown by 2 pixels, where
 * each visible caption is drawn. It reads the pressed state and Box's scroll, so it matches
 * ShowStates only when called after it.
 */
#include "tests/support/ui/gallery_form.h"

#include <algorithm>

#include "raster/bitmap32.h"
#include "raster/text.h"
#include "skin/png_file.h"
#include "skin/skin_res_manager.h"

namespace dorv::skin::test {

using raster::TRect;

namespace {

constexpr raster::TColor kWhite = 0xFFFFFF;
constexpr raster::TColor kDarkGreen = 0x3A5A1E;

// The height defaults to 11 for every caption except Install's.
ui::TFont TextFont(raster::TColor Color, std::int32_t Height = 11) {
  ui::TFont font;
  font.SetName(L"Tahoma");
  font.SetHeight(Height);
  font.SetColor(Color);
  return font;
}

void Place(ui::TControl& Control, ui::TWinControl& Parent, std::int32_t Left, std::int32_t Top,
           std::int32_t Width, std::int32_t Height) {
  Control.SetParent(&Parent);
  Control.SetBounds(Left, Top, Width, Height);
}

// Four frames of one strip, mapped to states by index. Minimise uses frame 2 for both hot and
// pressed.
void UseButtonArt(TMlSkinButton& Button, const wchar_t* Image, std::int32_t Normal,
                  std::int32_t Hot, std::int32_t Pressed, std::int32_t Disable) {
  TPngPictures& pictures = Button.Pictures();
  pictures.SetImage(Image);
  pictures.SetCount(4);
  pictures.SetNormal(Normal);
  pictures.SetHot(Hot);
  pictures.SetPressed(Pressed);
  pictures.SetDisable(Disable);
}

void UseCheckArt(TMlSkinCheckBox& Box, ui::TWinControl& Parent, std::int32_t Left, std::int32_t Top,
                 std::int32_t Width, const std::wstring& Caption) {
  // Every check box row is 17 pixels high and has no light effect.
  Place(Box, Parent, Left, Top, Width, 17);
  Box.SetFont(TextFont(kWhite));
  Box.Light().SetActive(false);
  Box.SetCaption(Caption);
}

// The control's origin in its form's client coordinates.
raster::TPoint FormOrigin(const ui::TControl& Control) {
  raster::TPoint origin;
  // The walk stops at a control with no parent, so the form's own position is not added. For
  // example, Box at (3, 3) in Frame at (470, 40) gives (473, 43).
  for (const ui::TControl* c = &Control; c != nullptr && c->Parent() != nullptr; c = c->Parent()) {
    origin.X += c->Left();
    origin.Y += c->Top();
  }
  return origin;
}

// The rectangle one line of Text takes in Area with the alignment of Flags, as the current
// platform's text drawing measures it.
TRect LineArea(const TRect& Area, const std::wstring& Text, const ui::TFont& Font,
               std::uint32_t Flags) {
  raster::TBitmap32 probe;
  probe.SetSize(1, 1);
  probe.SetFont(Font.Spec());
  TRect measured{0, 0, Area.Width(), Area.Height()};
  // The size is measured on a 1 x 1 probe with kDtCalcRect and then clamped to Area. For example,
  // text 40 wide in a centred area 84 wide starts 22 pixels in.
  probe.Textout(measured, raster::kDtCalcRect | raster::kDtSingleLine, Text);
  const std::int32_t width = std::min(measured.Width(), Area.Width());
  const std::int32_t height = std::min(measured.Height(), Area.Height());
  std::int32_t left = Area.Left;
  if ((Flags & raster::kDtCenter) != 0) left += (Area.Width() - width) / 2;
  // A right alignment overrides any centring applied above.
  if ((Flags & raster::kDtRight) != 0) left = Area.Right - width;
  std::int32_t top = Area.Top;
  if ((Flags & raster::kDtVCenter) != 0) top += (Area.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

TRect Offset(const TRect& R, raster::TPoint By) {
  return {R.Left + By.X, R.Top + By.Y, R.Right + By.X, R.Bottom + By.Y};
}

// Platform glyphs overhang their measured cell by a pixel or two.
TRect Grown(const TRect& R, std::int32_t By) {
  return {R.Left - By, R.Top - By, R.Right + By, R.Bottom + By};
}

}  // namespace

TGalleryForm::TGalleryForm(ui::TApplication& Application, const std::wstring& BackgroundFile)
    : Form(Application) {
  Form.SetBounds(0, 0, 600, 300);
  Form.Position = ui::TPosition::poScreenCenter;
  Form.SetText(L"Dorv");
  Place(Background, Form, 0, 0, 600, 300);
  bool transparency = false;
  // The transparency flag filled by the loader is not used.
  LoadPngFile(Background.Picture(), BackgroundFile, transparency);

  Place(Title, Form, 12, 8, 300, 18);
  Title.SetAutoSize(false);
  Title.SetFont(TextFont(kWhite));
  Title.Light().SetActive(false);
  Title.SetCaption(L"Dorv - skin controls in their states");

  Place(Close, Form, 568, 8, 24, 20);
  UseButtonArt(Close, L"关闭", 0, 1, 2, 3);
  Place(Minimise, Form, 542, 8, 24, 20);
  UseButtonArt(Minimise, L"缩小", 0, 2, 2, 3);

  const wchar_t* const buttonCaptions[] = {L"Normal", L"Hot", L"Down", L"Disabled"};
  for (int i = 0; i < 4; ++i) {
    // The buttons form a 2 x 2 grid: (16, 40), (108, 40), (16, 74) and (108, 74). Buttons[1] is
    // made hot later, in ShowStates.
    Place(Buttons[i], Form, 16 + (i % 2) * 92, 40 + (i / 2) * 34, 84, 27);
    Buttons[i].SetFont(TextFont(kDarkGreen));
    Buttons[i].SetHotFont(TextFont(kDarkGreen));
    Buttons[i].SetCaption(buttonCaptions[i]);
  }
  Buttons[2].SetDown(true);
  Buttons[3].SetEnabled(false);

  const wchar_t* const boxCaptions[] = {L"Unticked",    L"Ticked",   L"Unticked, hot",
                                        L"Ticked, hot", L"Disabled", L"Disabled, ticked"};
  for (int i = 0; i < 6; ++i) UseCheckArt(Boxes[i], Form, 18, 112 + i * 22, 176, boxCaptions[i]);
  // The ticked indices match the "Ticked" captions above.
  for (const int ticked : {1, 3, 5}) Boxes[ticked].SetChecked(true);
  Boxes[4].SetEnabled(false);
  Boxes[5].SetEnabled(false);

  const std::int32_t values[] = {0, 45, 100, 30, 70};
  for (int i = 0; i < 5; ++i) {
    Place(Bars[i], Form, 214, 40 + i * 22, 240, 17);
    Bars[i].SetValue(values[i]);
  }
  Bars[1].Caption().SetText(L"45%");
  Bars[1].Caption().SetFont(TextFont(kDarkGreen));
  // Only bars 3 and 4 show a thumb, and bar 4 is made hot in ShowStates.
  for (const int slider : {3, 4}) {
    TMlPBTrackButton& thumb = Bars[slider].TrackButton();
    thumb.SetNormal(L"MlSkinMenu_icon_radio");
    thumb.SetHot(L"MlSkinPasswordchar");
    thumb.SetVisible(true);
  }

  for (int i = 0; i < 4; ++i) {
    Horizontal[i].SetKind(TScrollBarKind::sbHorizontal);
    Place(Horizontal[i], Form, 214, 158 + i * 18, 240, 10);
    Horizontal[i].SetRange(0, 100, 10 + i * 25, 30);
  }
  Horizontal[3].SetEnabled(false);

  for (int i = 0; i < 5; ++i) {
    Vertical[i].SetKind(TScrollBarKind::sbVertical);
    Place(Vertical[i], Form, 484 + i * 20, 198, 10, 88);
    Vertical[i].SetRange(0, 100, 20 + i * 10, 40);
  }
  Vertical[3].SetEnabled(false);
  // Only this bar can take focus, which ShowStates gives it.
  Vertical[4].SetCanFocused(true);

  // A bordered panel holding a scroll box whose rows are taller than the box, scrolled a little.
  Place(Frame, Form, 470, 40, 116, 150);
  Frame.SetColor(0x4A3A10);
  Frame.SetAlpha(48);
  Place(Box, Frame, 3, 3, 96, 144);
  BoxBar.SetKind(TScrollBarKind::sbVertical);
  Place(BoxBar, Frame, 102, 5, 10, 140);
  // Nine rows 22 pixels apart reach y = 197, past the box's 144 pixels, so Box must scroll. Every
  // third row is left unticked.
  for (int i = 0; i < 9; ++i) {
    Items.push_back(std::make_unique<TMlSkinCheckBox>());
    UseCheckArt(*Items.back(), Box, 4, 4 + i * 22, 90, L"Runtime " + std::to_wstring(i + 1));
    Items.back()->SetChecked(i % 3 != 2);
  }
  // The bar is attached after all the rows exist.
  Box.SetVScrollBar(&BoxBar);

  Place(Install, Form, 251, 246, 166, 48);
  UseButtonArt(Install, L"btn", 0, 1, 2, 3);
  Install.SetFont(TextFont(0x008000, 15));
  Install.SetHotFont(Install.Font());
  Install.SetCaption(L"Install(&I)");
}

// Hot states come from MouseEnter alone; VScroll moves Box's rows up, so some of them leave the
// view.
void TGalleryForm::ShowStates() {
  Buttons[1].MouseEnter();
  Boxes[2].MouseEnter();
  Boxes[3].MouseEnter();
  Bars[4].MouseEnter();
  Box.VScroll(30);

  const auto thumbCentre = [](TMlSkinScrollBar& Bar) {
    // The code takes Parts[0] of a bar's layout as its thumb and Parts[1] as its down arrow.
    const TRect& thumb = Bar.Layout().Parts[0];
    return raster::TPoint{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
  };
  const auto hover = [](TMlSkinScrollBar& Bar, raster::TPoint At) {
    Bar.MouseEnter();
    Bar.MouseMove(0, At.X, At.Y);
  };
  // The press hovers first, so the bar sees the pointer over the thumb before the button goes down
  // there.
  const auto press = [&](TMlSkinScrollBar& Bar) {
    const raster::TPoint at = thumbCentre(Bar);
    hover(Bar, at);
    Bar.MouseDown(ui::TMouseButton::mbLeft, 0, at.X, at.Y);
  };
  hover(Horizontal[1], thumbCentre(Horizontal[1]));
  press(Horizontal[2]);
  const TRect& downArrow = Vertical[1].Layout().Parts[1];
  // The point is 4 pixels inside the arrow, clear of its edge.
  hover(Vertical[1], {downArrow.Left + 4, downArrow.Top + 4});
  press(Vertical[2]);
  Vertical[4].SetFocus();
}

std::vector<TRect> TGalleryForm::TextAreas() {
  std::vector<TRect> areas;
  const auto add = [&](const ui::TControl& Control, const TRect& Area) {
    areas.push_back(Grown(Offset(Area, FormOrigin(Control)), 2));
  };
  add(Title, LineArea(Title.ClientRect(), Title.Caption(), Title.Font(), raster::kDtLeft));
  for (TMlSkinButton* button : {&Buttons[0], &Buttons[1], &Buttons[2], &Buttons[3], &Install}) {
    TRect client = button->ClientRect();
    // A pressed button draws its caption shifted by PressedOffset on both axes, so the measured
    // area moves the same way.
    if (button->IsPressed())
      client = Offset(client, {button->PressedOffset(), button->PressedOffset()});
    add(*button, LineArea(client, button->Caption(), button->Font(),
                          raster::kDtCenter | raster::kDtVCenter));
  }
  std::vector<TMlSkinCheckBox*> boxes;
  for (TMlSkinCheckBox& box : Boxes) boxes.push_back(&box);
  // The rows scrolled out of the box show nothing.
  const TRect view = Offset(Box.ClientRect(), FormOrigin(Box));
  for (auto& item : Items) {
    const TRect row = Offset(item->ClientRect(), FormOrigin(*item));
    if (row.Bottom > view.Top && row.Top < view.Bottom) boxes.push_back(item.get());
  }
  for (TMlSkinCheckBox* box : boxes) {
    const TMlSkinImage* strip = SkinResManager().GetImageByName(box->Pictures());
    // A check box caption starts after one of the four frames of its strip, plus the gap. When the
    // strip is not found, the frame counts as zero width.
    const std::int32_t frameWidth = strip != nullptr ? strip->Width() / 4 : 0;
    const TRect caption{frameWidth + TMlSkinCheckBox::kCaptionGap, 0, box->Width(), box->Height()};
    add(*box, LineArea(caption, box->Caption(), box->Font(), TMlSkinCheckBox::kTextFlags));
  }
  add(Bars[1], LineArea(Bars[1].ClientRect(), Bars[1].Caption().Text(), Bars[1].Caption().Font(),
                        kProgressCaptionFlags));
  return areas;
}

}  // namespace dorv::skin::test
