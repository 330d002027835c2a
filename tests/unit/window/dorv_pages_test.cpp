// The four pages: the visible set after each handler in both languages, the validation path, the
// start modes, moving, minimising and closing the borderless window.

#include <gtest/gtest.h>

#include "tests/unit/window/window_fixture.h"

namespace dorv::window::test {
namespace {

// The parameter is the locale value handed to Create.
class DorvPages : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(DorvPages, MainCustomRunningFinished) {
  TWindowFixture f;
  // No arguments, so the window is shown and starts on the main page.
  f.Create({}, GetParam());
  EXPECT_TRUE(f.Window().IsVisible());
  EXPECT_EQ(f.Showing(), kMainPage);
  f.Click(L"Lab_diy");
  EXPECT_EQ(f.Showing(), kCustomPage);
  f.Click(L"Lab_Back");
  EXPECT_EQ(f.Showing(), kMainPage);
  f.Click(L"Lab_diy");
  // Btn_Setup also starts a run from the custom page, because the default selection passes
  // validation.
  f.Click(L"Btn_Setup");
  EXPECT_EQ(f.Showing(), kRunningPage) << "the running page from the custom page";
  // RunWorker runs the worker body and its end handling on the test thread, after which the
  // finished page appears.
  f.RunWorker();
  EXPECT_EQ(f.Showing(), kFinishedPage);
  EXPECT_FALSE(f.Session.App.Terminated()) << "the finish button waits for the user";
  f.Click(L"Btn_End");
  EXPECT_TRUE(f.Session.App.Terminated());
  EXPECT_FALSE(f.Window().IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, DorvPages, ::testing::Values(kEnglishLocale, kChineseLocale),
                         [](const auto& param) {
                           return param.param == kEnglishLocale ? "English" : "Chinese";
                         });

TEST(DorvPages, ValidationMessageOnTheMainPageThenClearedByTheRun) {
  // Each pair holds a locale and the validation message expected in its language.
  for (const auto& [locale, message] :
       {std::pair{kEnglishLocale, L"Please select a runtime to reinstall."},
        std::pair{kChineseLocale, L"请选择一款运行库再继续！"}}) {
    TWindowFixture f;
    f.Create({}, locale);
    f.Click(L"Lab_diy");
    for (const std::wstring_view box : kRowCheckBoxes) f.Untick(box);
    for (const std::wstring_view box : kRowCheckBoxes)
      EXPECT_FALSE(f.Form.IsSelected(static_cast<std::size_t>(&box - kRowCheckBoxes.data())));
    f.Click(L"Lab_Back");
    // With no row ticked, installing shows the message, stays on the main page and creates no
    // worker.
    f.Click(L"Btn_Setup");
    EXPECT_EQ(f.Element(L"Lab_error").Text(), message);
    EXPECT_EQ(f.Showing(), kMainPage) << "the same page";
    EXPECT_FALSE(f.Worker) << "no run";
    // The message stays across the moves between the main and the custom page.
    f.Click(L"Lab_diy");
    EXPECT_EQ(f.Element(L"Lab_error").Text(), message);
    // Ticking one row is enough: the next install clears the message and starts the run.
    f.Click(L"Cb_vc2010");
    f.Click(L"Btn_Setup");
    EXPECT_EQ(f.Element(L"Lab_error").Text(), L"");
    EXPECT_EQ(f.Showing(), kRunningPage);
    EXPECT_EQ(f.State.SelectedCount, 1);
    // Index 3 is the ticked vc2010 row, and index 0 was left unticked.
    EXPECT_TRUE(f.Form.IsSelected(3));
    EXPECT_FALSE(f.Form.IsSelected(0));
  }
}

TEST(DorvPages, AcceleratorOfTheInstallButton) {
  TWindowFixture f;
  f.Create();
  f.Window().Char(L'i', ui::ssAlt);
  f.Session.RunUntilIdle();
  EXPECT_EQ(f.Showing(), kRunningPage);
}

TEST(DorvStartModes, StartNowIsFirstShownOnTheRunningPageAndEndsByItself) {
  // Two routes lead to starting at once: the /a argument, or no arguments with username set to
  // SYSTEM.
  for (const auto& arguments : {std::vector<std::wstring>{L"/a"}, std::vector<std::wstring>{}}) {
    TWindowFixture f;
    if (arguments.empty()) f.Environment.Values[L"username"] = L"SYSTEM";  // unattended
    f.Create(arguments);
    EXPECT_TRUE(f.Window().IsVisible());
    // A single paint: the very first frame already shows the running page without its title.
    EXPECT_EQ(f.Window().Paints(), 1);
    EXPECT_EQ(f.Showing(), kRunningPageNoTitle);
    EXPECT_EQ(f.Window().Screen().Width(), 600) << "the first picture is the running page's";
    f.RunWorker();
    EXPECT_TRUE(f.Session.App.Terminated());
    // The run ends the program itself, so the finish button never appears.
    EXPECT_FALSE(f.Element(L"Btn_End").Visible());
  }
}

TEST(DorvStartModes, StartHiddenIsNeverShown) {
  TWindowFixture f;
  f.Create({L"/s"});
  // A hidden start sets ShowMainForm to false, yet the worker still starts.
  EXPECT_FALSE(f.Session.App.ShowMainForm);
  EXPECT_FALSE(f.Window().IsVisible());
  EXPECT_TRUE(f.Worker) << "the run started";
  f.RunWorker();
  EXPECT_TRUE(f.Session.App.Terminated());
  EXPECT_FALSE(f.Window().IsVisible());
  EXPECT_EQ(f.Window().Paints(), 0);
}

TEST(DorvStartModes, AnyArgumentHidesTheTitleWhenTheRunStarts) {
  TWindowFixture f;
  // An unrecognised argument still opens the main page; only the title hides once the run starts.
  f.Create({L"/x"});
  EXPECT_EQ(f.Showing(), kMainPage);
  f.Click(L"Btn_Setup");
  EXPECT_EQ(f.Showing(), kRunningPageNoTitle);
  f.RunWorker();
  EXPECT_TRUE(f.Session.App.Terminated()) << "no finish button after an argument";
}

TEST(DorvWindow, AnyButtonOnBackgroundOrLogoMovesTheWindowButNotOnControls) {
  TWindowFixture f;
  f.Create();
  struct TCase {
    int X, Y;
    const wchar_t* Where;
    bool Moves;
  } cases[] = {{5, 150, L"background", true},     {300, 100, L"logo", true},
               {580, 18, L"close button", false}, {295, 234, L"install button", false},
               {100, 285, L"info label", false},  {560, 285, L"custom label", false}};
  for (const TCase& c : cases) {
    for (const auto button :
         {ui::TMouseButton::mbLeft, ui::TMouseButton::mbRight, ui::TMouseButton::mbMiddle}) {
      SCOPED_TRACE(c.Where);
      // The count is taken before each press, so every press is judged only by the commands it
      // adds.
      const std::size_t before = f.Window().SystemCommands().size();
      // The pointer moves to the point first, so the press lands over the intended element.
      f.Window().MoveTo(c.X, c.Y);
      f.Window().Press(c.X, c.Y, button);
      f.Session.RunUntilIdle();
      const auto& commands = f.Window().SystemCommands();
      if (c.Moves) {
        // Each press on the background or the logo adds exactly one drag-move command, for every
        // mouse button.
        ASSERT_EQ(commands.size(), before + 1);
        EXPECT_EQ(commands.back(), ui::kScDragMove);
        EXPECT_FALSE(f.Window().Captured()) << "the capture is released for the move loop";
      } else {
        EXPECT_EQ(commands.size(), before);
      }
      // Released away from the control, so nothing is clicked.
      f.Window().Release(-1, -1, button);
      f.Session.RunUntilIdle();
    }
  }
  // None of the presses or releases changed the page.
  EXPECT_EQ(f.Showing(), kMainPage);
}

TEST(DorvWindow, MinimiseDuringTheRunAndRestoreShowsTheCurrentProgress) {
  TWindowFixture f;
  f.Create();
  f.Click(L"Btn_Setup");
  f.Click(L"Btn_mi");
  EXPECT_TRUE(f.Window().Minimized());
  const std::int32_t paints = f.Window().Paints();
  // Status and progress are set while the window is minimised; they must be held and only painted
  // after Restore.
  f.Form.ShowStatus(L"Installing x");
  f.Form.SetProgressMaximum(8);
  f.Form.SetProgressValue(3);
  f.Session.RunUntilIdle();
  EXPECT_EQ(f.Window().Paints(), paints) << "a minimised window is not painted";
  f.Form.Restore();
  f.Session.RunUntilIdle();
  EXPECT_GT(f.Window().Paints(), paints);
  EXPECT_EQ(f.Element(L"Lab_Run").Text(), L"Installing x");
  EXPECT_EQ(f.Form.ProgressValue(), 3);
  EXPECT_EQ(f.Form.ProgressMaximum(), 8);
}

// Another copy was started: the window the user has is brought back, a hidden one stays hidden.
TEST(DorvWindow, HandoverRestoresTheMinimisedWindowAndKeepsAHiddenOneHidden) {
  TWindowFixture f;
  f.Create();
  f.Click(L"Btn_mi");
  ASSERT_TRUE(f.Window().Minimized());
  // BringToFront is what another started copy triggers; a minimised window is restored by a
  // kScRestore system command.
  f.Session.App.BringToFront();
  f.Session.RunUntilIdle();
  EXPECT_FALSE(f.Window().Minimized());
  EXPECT_TRUE(f.Window().IsVisible());
  EXPECT_EQ(f.Window().SystemCommands().back(), ui::kScRestore);

  TWindowFixture hidden;
  // A window started with /s stays hidden, and BringToFront sends it no system command at all.
  hidden.Create({L"/s"});
  hidden.Session.App.BringToFront();
  hidden.Session.RunUntilIdle();
  EXPECT_FALSE(hidden.Window().IsVisible());
  EXPECT_TRUE(hidden.Window().SystemCommands().empty());
}

TEST(DorvWindow, CloseButtonEndsTheProgramOnEveryPageOutsideARun) {
  // 0 closes from the main page and 1 from the custom page. No run is active, so no cancel request
  // is made.
  for (const int clicksBefore : {0, 1}) {
    TWindowFixture f;
    f.Create();
    if (clicksBefore == 1) f.Click(L"Lab_diy");
    f.Click(L"Btn_Close");
    EXPECT_TRUE(f.Session.App.Terminated());
    EXPECT_FALSE(f.Window().IsVisible());
    EXPECT_EQ(f.CancelRequests, 0);
  }
}

TEST(DorvWindow, DestructionRunsShutdownOnce) {
  TWindowFixture f;
  // The engine library and an extracted file are placed in the fake file system for shutdown to
  // remove.
  f.Files.AddFile(L"C:\\Windows\\dorvzip.dll", "engine");
  f.Files.AddFile(L"C:\\Temp\\Dorvtemp\\VB6\\x.dll", "x");
  f.Create();
  f.Click(L"Btn_Close");
  // Shutdown deletes the engine library and the whole Dorvtemp folder.
  f.Form.FormDestroy();
  EXPECT_FALSE(f.Files.Exists(L"C:\\Windows\\dorvzip.dll"));
  EXPECT_FALSE(f.Files.Exists(L"C:\\Temp\\Dorvtemp"));
  // The library is added again; a second FormDestroy must leave it in place because shutdown work
  // runs only once.
  f.Files.AddFile(L"C:\\Windows\\dorvzip.dll", "engine");
  f.Form.FormDestroy();
  EXPECT_TRUE(f.Files.Exists(L"C:\\Windows\\dorvzip.dll")) << "once";
}

}  // namespace
}  // namespace dorv::window::test
