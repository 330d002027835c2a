// The run log's file under real Win32 file semantics.
#include "platform/win32/log_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "tests/win/platform/test_support.h"

namespace dorv {
namespace {

// Create empties the older, longer file instead of appending to it. The reads below go through
// ReadTextFile, which shares read and write access, so they can see the file while the log still
// holds it open.
TEST(LogFile, ReplacesAnOldFileAndEveryWriteIsInTheFileAtOnce) {
  const std::wstring path = test::MakeTestFolder(L"log") + L"\\run log.txt";
  ASSERT_TRUE(test::WriteTextFile(path, "an older, longer run's log\r\n"));
  win32::TLogFile log;
  ASSERT_TRUE(log.Create(path));
  EXPECT_EQ(test::ReadTextFile(path), std::optional<std::string>(""));
  // The leading bytes are passed by the caller like any other text, since Create left the file
  // empty.
  ASSERT_TRUE(
      log.Write("\xEF\xBB\xBF"
                "first\r\n"));
  // Another reader sees it while the log is still open.
  EXPECT_EQ(test::ReadTextFile(path), std::optional<std::string>("\xEF\xBB\xBF"
                                                                 "first\r\n"));
  ASSERT_TRUE(log.Write("second\r\n"));
  EXPECT_EQ(test::ReadTextFile(path), std::optional<std::string>("\xEF\xBB\xBF"
                                                                 "first\r\nsecond\r\n"));
}

// Create does not make the missing parent folders; it reports failure. A later Write on that log
// also returns false rather than writing anywhere.
TEST(LogFile, AFolderThatDoesNotExistRefusesAndWritesFail) {
  win32::TLogFile log;
  EXPECT_FALSE(log.Create(L"C:\\no\\such\\folder\\run.log"));
  EXPECT_FALSE(log.Write("dropped"));
}

}  // namespace
}  // namespace dorv
