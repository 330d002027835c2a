// Timers elapse on the UI thread by the virtual clock; the framework font converts points and
// pixels and tells of every change; the family lookup ignores letter case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/font.h"
#include "ui/timer.h"
#include "ui_session.h"

namespace dorv::ui {
namespace {

using test::TSession;

TEST(Timer, ElapsesAtEveryPeriodInTimeOrder) {
  TSession session;
  std::vector<std::string> seen;
  TTimer fast(session.App);
  TTimer slow(session.App);
  fast.SetInterval(30);
  slow.SetInterval(50);
  // The handler appends the label and the virtual tick count at the moment it fires. name is
  // captured by copy because it is a parameter of record, which has returned before the handler
  // ever runs.
  auto record = [&](const char* name) {
    return [&, name](TTimer&) { seen.push_back(name + std::to_string(session.App.TickCount())); };
  };
  fast.OnTimer = record("fast@");
  slow.OnTimer = record("slow@");
  EXPECT_TRUE(fast.Start());
  EXPECT_TRUE(slow.Start());
  session.Advance(29);
  EXPECT_TRUE(seen.empty());
  // 29 + 121 ms reaches tick 150. fast fires at 30, 60, 90, 120 and 150, and slow fires at 50, 100
  // and 150. At the shared tick 150 the expected order lists fast, the timer started first, before
  // slow.
  session.Advance(121);
  EXPECT_EQ(seen, (std::vector<std::string>{"fast@30", "slow@50", "fast@60", "fast@90", "slow@100",
                                            "fast@120", "fast@150", "slow@150"}));
  EXPECT_EQ(session.App.TickCount(), 150u);

  // A new interval re-arms a running timer from now; 0 disarms it; a stopped timer is quiet.
  seen.clear();
  fast.SetInterval(100);
  slow.Stop();
  EXPECT_FALSE(slow.Running());
  // SetInterval(100) at tick 150 re-arms fast for tick 250. Advancing 99 ms ends at 249 with
  // nothing fired, and the next 1 ms reaches 250.
  session.Advance(99);
  EXPECT_TRUE(seen.empty());
  session.Advance(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"fast@250"}));
  fast.SetInterval(0);
  EXPECT_FALSE(fast.Running());
  EXPECT_EQ(session.Scheduler().ArmedTimers(), 0u);
  EXPECT_FALSE(fast.Start()) << "a zero interval cannot run";
}

TEST(Timer, AHandlerMayStopOrDestroyTimersAndElapsesOnlyReachLiveOnes) {
  TSession session;
  int ticks = 0;
  auto oneShot = std::make_unique<TTimer>(session.App);
  oneShot->SetInterval(10);
  oneShot->OnTimer = [&](TTimer& t) {
    ++ticks;
    // Stopping inside its own handler makes it a one-shot. Without the Stop, 50 ms would give five
    // ticks, at 10, 20, 30, 40 and 50.
    t.Stop();
  };
  oneShot->Start();
  session.Advance(50);
  EXPECT_EQ(ticks, 1);
  oneShot->Start();
  const std::uint32_t id = oneShot->Id();
  // Destroying a started timer must disarm it in the scheduler; the 50 ms advance that follows
  // then leaves ticks at 1.
  oneShot.reset();
  EXPECT_FALSE(session.Scheduler().TimerArmed(id));
  TTimer next(session.App);
  EXPECT_NE(next.Id(), id) << "identifiers are not reused";
  session.Advance(50);
  EXPECT_EQ(ticks, 1);
}

TEST(Font, PointsAndPixelsAtNinetySixPerInch) {
  struct Case {
    std::int32_t Points, Pixels;
  } cases[] = {{8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {0, 0}};
  for (const Case& c : cases) {
    TFont font;
    font.SetSize(c.Points);
    EXPECT_EQ(font.Height(), c.Pixels) << c.Points << " pt";
  }
  TFont font;
  // The conversion back is pixels × 72 / 96: 11 → 8.25 → 8 and 15 → 11.25 → 11.
  font.SetHeight(11);
  EXPECT_EQ(font.Size(), 8);
  font.SetHeight(15);
  EXPECT_EQ(font.Size(), 11);
  // MulDiv rounds to the nearest integer, with halves going away from zero: -10 × 96 / 72 = -13.33
  // → -13, 5 / 2 = 2.5 → 3, and -5 / 2 → -3.
  EXPECT_EQ(MulDiv(-10, 96, 72), -13);
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
}

TEST(Font, ChangeEventOnlyOnChangeAndCopiesKeepTheirOwnEvent) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TFont&) { ++changes; };
  font.SetName(L"Tahoma");  // the default
  // Height 11 and the window text colour also equal the defaults, so none of these three calls
  // raises OnChange.
  font.SetHeight(11);
  font.SetColor(raster::clWindowText);
  EXPECT_EQ(changes, 0);
  font.SetName(L"微软雅黑");
  // 10 pt is stored as a height of 13 px, and the assigned copy later reports that height.
  font.SetSize(10);
  font.SetStyle(raster::fsBold);
  font.SetColor(0x008000);
  EXPECT_EQ(changes, 4);
  // The copy takes the font's values but not its OnChange handler.
  TFont copy(font);
  EXPECT_EQ(copy, font);
  EXPECT_FALSE(copy.OnChange);
  TFont other;
  other = font;
  EXPECT_EQ(other.Spec().Name, L"微软雅黑");
  EXPECT_EQ(other.Spec().Height, 13);
  // The assigned values equal the current ones, so no event fires even though a handler is set.
  font = other;  // the same values
  EXPECT_EQ(changes, 4);
}

TEST(FontFamilies, LookupIgnoresLetterCase) {
  auto backend = std::make_unique<THeadlessBackend>();
  backend->Families = {L"Tahoma", L"微软雅黑", L"DejaVu Sans"};
  TSession session(std::move(backend));
  EXPECT_TRUE(session.App.FontFamilyInstalled(L"tahoma"));
  EXPECT_TRUE(session.App.FontFamilyInstalled(L"DEJAVU SANS"));
  EXPECT_TRUE(session.App.FontFamilyInstalled(L"微软雅黑"));
  EXPECT_FALSE(session.App.FontFamilyInstalled(L"宋体"));
  // The name is not trimmed: a trailing space makes the lookup fail.
  EXPECT_FALSE(session.App.FontFamilyInstalled(L"Tahoma "));
  // Clearing the backend's list has no effect until RefreshFontFamilies, because the application
  // keeps the families it has already read.
  session.Backend().Families.clear();
  EXPECT_TRUE(session.App.FontFamilyInstalled(L"Tahoma")) << "read once";
  session.App.RefreshFontFamilies();
  EXPECT_FALSE(session.App.FontFamilyInstalled(L"Tahoma"));
}

}  // namespace
}  // namespace dorv::ui
