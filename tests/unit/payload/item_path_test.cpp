/*
 * Checks IsSafeItemPath against a table of archive item paths and their expected verdicts. Plain
 * relative names pass with either separator. Empty paths, escaping or empty segments, absolute,
 * drive and UNC paths, stream suffixes, segments ending in a space and reserved device names are
 * expected to fail.
 */
#include "payload/item_path.h"

#include <gtest/gtest.h>

namespace dorv {
namespace {

struct TPathCase {
  const wchar_t* Path;
  bool Safe;
};

TEST(ItemPath, OnlyRelativePathsThatStayInsideAreSafe) {
  // Dots only matter as whole segments, so "..file" and "file.." pass while ".." and "." fail.
  // Device names fail in any case, in any segment and with an extension ("sub/con.txt",
  // "Lpt9.log"), yet "COM10" and "CONFIG.SYS" pass.
  const TPathCase cases[] = {
      {L"file.txt", true},
      {L"a/b/c.txt", true},
      {L"a\\b\\c.txt", true},
      {L"2019X86\\vc_redist.x86.exe", true},
      {L"..file", true},
      {L"file..", true},
      {L"a/.hidden", true},
      {L"CONFIG.SYS", true},
      {L"COM10", true},
      {L"", false},
      {L"..", false},
      {L"../x", false},
      {L"..\\x", false},
      {L"a/../../x", false},
      {L"a\\..\\..\\x", false},
      {L"a/..", false},
      {L"./x", false},
      {L"a//x", false},
      {L"a/", false},
      {L"/x", false},
      {L"\\x", false},
      {L"\\\\server\\share\\x", false},
      {L"//server/share/x", false},
      {L"\\\\?\\C:\\x", false},
      {L"C:\\x", false},
      {L"C:/x", false},
      {L"C:x", false},
      {L"x.txt:stream", false},
      {L"x.txt::$DATA", false},
      {L".. /x", false},
      {L"a/... /x", false},
      {L"a\\ \\x", false},
      {L"CON", false},
      {L"sub/con.txt", false},
      {L"NUL ", false},
      {L"Lpt9.log", false},
      {L"a\\AUX\\b", false},
  };
  for (const TPathCase& c : cases) {
    // The path is streamed into the failure text so a failing row names itself.
    EXPECT_EQ(IsSafeItemPath(c.Path), c.Safe) << "path: \"" << c.Path << "\"";
  }
}

}  // namespace
}  // namespace dorv
