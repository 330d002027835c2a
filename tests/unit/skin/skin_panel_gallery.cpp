/*
 * Builds the gallery form: a background loaded from a PNG, six check boxes made by one lambda,
 * captioned labels made by another, two glowing labels, and four panels, one of which holds a
 * check box. The lambdas keep ownership in Boxes and Labels and hand back raw pointers so a caller
 * can set the one property that makes each state. TextAreas then derives where caption text lies
 * from the controls' rectangles.
 */
#include "skin_panel_gallery.h"

#include "skin/png_file.h"

namespace dorv::skin::testing {

using raster::TRect;

TPanelGallery::TPanelGallery(ui::TApplication& Application, const std::wstring& Resources)
    : Form(Application) {
  Form.SetBounds(0, 0, 600, 300);
  Background.SetParent(&Form);
  Background.SetBounds(0, 0, 600, 300);
  // The transparency flag that the loader reports is not used afterwards.
  bool transparency = false;
  LoadPngFile(Background.Picture(), Resources + L"/window/background.png", transparency);

  const std::wstring strip = Resources + L"/skin/png/MlSkinCheckBox.png";
  ui::TFont white;
  white.SetColor(0xFFFFFF);
  // The returned pointer stays valid as Boxes grows, since the vector moves only the unique_ptr
  // and not the heap object.
  const auto box = [&](std::int32_t y, const std::wstring& caption, bool checked) {
    auto b = std::make_unique<TMlSkinCheckBox>();
    b->SetParent(&Form);
    b->SetBounds(20, y, 182, 17);
    b->SetPictures(strip);
    b->SetFont(white);
    b->Light().SetActive(false);
    b->SetCaption(caption);
    b->SetChecked(checked);
    Boxes.push_back(std::move(b));
    return Boxes.back().get();
  };
  box(20, L"Unticked", false);
  box(43, L"Ticked", true);
  // Order matters: this is Boxes[2], spanning y 66 to 82, which contains kHotPoint (30, 74) for
  // the hover test.
  box(66, L"Ticked, hot", true);
  box(89, L"Disabled", true)->SetEnabled(false);
  box(112, L"Right to left", false)->SetBiDiMode(TBiDiMode::bdRightToLeft);
  TMlSkinCheckBox* glowing = box(135, L"With glow", false);
  glowing->Light().SetActive(true);
  // A default font replaces the white one, so the glow is seen behind the default dark text.
  glowing->SetFont(ui::TFont());

  const auto label = [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                         const std::wstring& caption) {
    auto l = std::make_unique<TMlSkinLabel>();
    l->SetParent(&Form);
    l->SetAutoSize(false);
    l->SetBounds(x, y, w, h);
    l->SetFont(white);
    l->Light().SetActive(false);
    l->SetCaption(caption);
    Labels.push_back(std::move(l));
    return Labels.back().get();
  };
  label(230, 20, 160, 17, L"Left");
  label(230, 40, 160, 17, L"Centre")->SetAlignmentHorizontal(TAlignment::taCenter);
  label(230, 60, 160, 17, L"Right")->SetAlignmentHorizontal(TAlignment::taRightJustify);
  label(230, 80, 96, 40, L"wrapped over lines")->SetWordWap(true);
  label(230, 125, 96, 17, L"C:\\long\\path\\file.txt")
      ->SetEllipsisPosition(TEllipsisPosition::epPathEllipsis);
  label(230, 145, 96, 17, L"An overlong caption")
      ->SetEllipsisPosition(TEllipsisPosition::epEndEllipsis);
  for (const std::int32_t radius : {0, 2}) {
    // Radius 0 lands at y 170 and radius 2 at y 194, clear of each other for a 17-high label.
    TMlSkinLabel* glow = label(230, 170 + radius * 12, 160, 17, L"Glow " + std::to_wstring(radius));
    glow->SetFont(ui::TFont());
    glow->Light().SetActive(true);
    glow->Light().SetBlurRadius(radius);
  }

  const auto panel = [&](std::int32_t x, std::int32_t y, TMlSkinPanel& p) {
    p.SetParent(&Form);
    p.SetBounds(x, y, 80, 50);
  };
  panel(420, 20, Plain);
  panel(510, 20, Sides);
  Sides.SetBorderSides(sdLeft | sdBottom);
  Sides.SetDoubleBorder(false);
  panel(420, 80, Opaque);
  Opaque.SetAlpha(255);
  Opaque.SetColor(0x7F3F00);
  panel(510, 80, Holder);
  Inner.SetParent(&Holder);
  // Inner's bounds are relative to Holder, not to the form.
  Inner.SetBounds(4, 16, 72, 17);
  Inner.SetPictures(strip);
  Inner.SetChecked(true);
  Inner.SetCaption(L"Inside");
}

std::vector<TRect> TPanelGallery::TextAreas() const {
  std::vector<TRect> areas;
  for (const auto& b : Boxes) {
    const TRect r = b->BoundsRect();
    // The box picture takes 17 pixels plus a 3-pixel gap on the caption's side: a box spanning x
    // 20 to 202 gives a text area of 40 to 202, or 20 to 182 when right to left.
    areas.push_back(b->BiDiMode() == TBiDiMode::bdRightToLeft
                        ? TRect{r.Left, r.Top, r.Right - 17 - 3, r.Bottom}
                        : TRect{r.Left + 17 + 3, r.Top, r.Right, r.Bottom});
  }
  for (const auto& l : Labels) areas.push_back(l->BoundsRect());
  // FormRect is used because Inner's own bounds are relative to Holder.
  const TRect inner = Inner.FormRect();
  areas.push_back({inner.Left + 17 + 3, inner.Top, inner.Right, inner.Bottom});
  return areas;
}

}  // namespace dorv::skin::testing
