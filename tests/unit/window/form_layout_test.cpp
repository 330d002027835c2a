// The layout table's own consistency: what the window builds from it must be unambiguous.

#include "window/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace dorv::window {
namespace {

// Linear search over the whole table by exact name. It returns null when no entry has that name,
// so an empty Parent that matches no entry leaves the caller with null.
const TElementDesc* Find(std::wstring_view name) {
  const auto it = std::find_if(kFormLayout.begin(), kFormLayout.end(),
                               [&](const TElementDesc& e) { return e.Name == name; });
  return it == kFormLayout.end() ? nullptr : &*it;
}

// A parent must already be in `seen` when its child is reached, so the table order is also a
// creation order: parents come before children and no cycle can pass.
TEST(FormLayout, NamesAreUniqueAndParentsComeFirst) {
  std::set<std::wstring_view> seen;
  for (const TElementDesc& e : kFormLayout) {
    SCOPED_TRACE(std::wstring(e.Name));
    // `insert` gives false as its second member for a name already present, so any duplicate fails
    // here.
    EXPECT_TRUE(seen.insert(e.Name).second);
    if (!e.Parent.empty()) {
      EXPECT_TRUE(seen.contains(e.Parent));
    }
  }
}

TEST(FormLayout, ElementsLieInsideTheirParents) {
  for (const TElementDesc& e : kFormLayout) {
    SCOPED_TRACE(std::wstring(e.Name));
    const TElementDesc* parent = Find(e.Parent);
    // With no parent found, the element is measured against the form itself.
    const int width = parent != nullptr ? parent->Width : kFormWidth;
    const int height = parent != nullptr ? parent->Height : kFormHeight;
    EXPECT_GE(e.Left, 0);
    EXPECT_GE(e.Top, 0);
    // Positions are relative to the parent. For example, a child at Left 10 with Width 50 needs a
    // parent at least 60 wide.
    EXPECT_LE(e.Left + e.Width, width);
    EXPECT_LE(e.Top + e.Height, height);
  }
}

TEST(FormLayout, EveryCatalogueRowHasACheckBoxInTheList) {
  std::set<std::wstring_view> boxes;
  for (const std::wstring_view name : kRowCheckBoxes) {
    const TElementDesc* box = Find(name);
    // ASSERT ends the test here because the lines below dereference `box`.
    ASSERT_NE(box, nullptr) << std::wstring(name);
    EXPECT_EQ(box->Kind, TElementKind::CheckBox);
    EXPECT_EQ(box->Parent, L"Kulists");
    boxes.insert(name);
  }
  const auto checkBoxes = std::count_if(kFormLayout.begin(), kFormLayout.end(), [](const auto& e) {
    return e.Kind == TElementKind::CheckBox;
  });
  // Both directions are checked: every listed name is a check box in Kulists, and no check box is
  // missing from the list. A name listed twice counts once in the set.
  EXPECT_EQ(static_cast<std::size_t>(checkBoxes), boxes.size());
}

TEST(FormLayout, TabOrdersAreDistinctAmongSiblings) {
  std::set<std::pair<std::wstring_view, int>> orders;
  for (const TElementDesc& e : kFormLayout) {
    // A negative TabOrder takes the element out of this check. The key is parent plus order, so
    // siblings need distinct orders but elements under different parents may share one.
    if (e.TabOrder < 0) continue;
    EXPECT_TRUE(orders.insert({e.Parent, e.TabOrder}).second) << std::wstring(e.Name);
  }
}

TEST(FormLayout, OverlappingPairsShareTheirPlace) {
  // The pairs that take turns in one place: never both visible at start.
  const std::pair<std::wstring_view, std::wstring_view> pairs[] = {{L"Btn_Setup", L"Btn_End"},
                                                                   {L"Lab_diy", L"Lab_Back"}};
  for (const auto& [a, b] : pairs) {
    const TElementDesc* first = Find(a);
    const TElementDesc* second = Find(b);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both may be hidden; only both visible at once fails.
    EXPECT_FALSE(first->Visible && second->Visible);
    // The pair shares a right edge and a top, so two elements of different widths line up at the
    // right when one replaces the other.
    EXPECT_EQ(first->Left + first->Width, second->Left + second->Width);
    EXPECT_EQ(first->Top, second->Top);
  }
}

}  // namespace
}  // namespace dorv::window
