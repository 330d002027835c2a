/*
 * Checks TRunLog and the formatting helpers beside it against a fake file and a fake clock. Lines
 * are stamped with the clock's time and written as UTF-8 after a byte order mark, each ending in
 * CR LF. When the file cannot be created, every line is dropped and the path stays empty. The
 * helpers build dated log paths, date and duration texts, and command lines with quoted arguments.
 */
#include "app/run_log.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_log_file.h"

namespace dorv {
namespace {

TEST(RunLog, Utf8WithMarkAndWindowsLineEndsStampedWithTheTime) {
  test::TFakeLogFile file;
  test::TFakeClock clock;
  TRunLog log(file, clock);
  ASSERT_TRUE(log.Open(L"C:\\Temp\\run.log"));
  EXPECT_EQ(log.Path(), L"C:\\Temp\\run.log");
  log.Line(L"Installing DirectX9.0C [x86]");
  clock.Time.Second = 45;
  log.Line(L"正在安装 é");
  EXPECT_EQ(file.CreatedPath, L"C:\\Temp\\run.log");
  EXPECT_EQ(file.Text(),
            "\xEF\xBB\xBF"
            "09:05:04  Installing DirectX9.0C [x86]\r\n"
            "09:05:45  \xE6\xAD\xA3\xE5\x9C\xA8\xE5\xAE\x89\xE8\xA3\x85 \xC3\xA9\r\n");
}

TEST(RunLog, AFileThatCannotBeCreatedDropsEveryLine) {
  test::TFakeLogFile file;
  file.Refuse = true;
  test::TFakeClock clock;
  TRunLog log(file, clock);
  EXPECT_FALSE(log.Open(L"Z:\\no\\such\\folder\\run.log"));
  EXPECT_TRUE(log.Path().empty());
  log.Line(L"dropped");
  EXPECT_TRUE(file.Text().empty());
}

TEST(RunLog, DefaultPathIsDatedInTheTemporaryFolder) {
  EXPECT_EQ(DefaultLogPath(L"C:\\Windows\\Temp", {2026, 3, 7, 9, 5, 4}),
            L"C:\\Windows\\Temp\\Dorv-20260307-090504.log");
  // An empty folder still yields the leading backslash before the file name.
  EXPECT_EQ(DefaultLogPath(L"", {2031, 12, 31, 23, 59, 59}), L"\\Dorv-20311231-235959.log");
  EXPECT_EQ(FormatDateTime({2026, 11, 1, 0, 0, 9}), L"2026-11-01 00:00:09");
}

// Durations are milliseconds shown as seconds with three decimals, e.g. 60005 becomes 60.005 s.
// JoinArguments quotes the program and any argument containing a blank, and writes an empty
// argument as a pair of quotes. With no arguments, only the program is left.
TEST(RunLog, DurationsAndCommandLines) {
  EXPECT_EQ(FormatDuration(0), L"0.000 s");
  EXPECT_EQ(FormatDuration(1234), L"1.234 s");
  EXPECT_EQ(FormatDuration(60005), L"60.005 s");
  EXPECT_EQ(JoinArguments(L"C:\\My Tools\\dorv.exe", {L"/s", L"/log=C:\\a b\\x.log", L""}),
            L"\"C:\\My Tools\\dorv.exe\" /s \"/log=C:\\a b\\x.log\" \"\"");
  EXPECT_EQ(JoinArguments(L"dorv.exe", {}), L"dorv.exe");
}

}  // namespace
}  // namespace dorv
