/*
 * Checks how Startup turns command-line arguments, the USERNAME and TEMP environment values, a PE
 * probe and a locale number into a start mode and a filled TRunState. One table of cases drives
 * two parameterised tests. The first runs each row as given. The second inserts each of three log
 * switches at every position and expects the same flags plus the parsed log path. Separate tests
 * cover repeated, empty and near-miss log switches, an unset TEMP, the PE probe with no user name,
 * and the choice of language from the locale. Every Startup call gets fresh fake environment and
 * probe objects.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/fakes/fake_host.h"

namespace dorv {
namespace {

// One row of the table: the inputs fed to Startup, then the mode and the four TRunState flags
// expected back. Name becomes the gtest parameter name, so it must be unique and hold only
// letters, digits or underscores.
struct TStartupCase {
  const char* Name;
  std::vector<std::wstring> Arguments;
  std::optional<std::wstring> UserName;  // nullopt: unset
  // Value given to the fake PE probe. With it set, a SYSTEM or missing user name gets the same
  // interactive start as an ordinary user.
  bool Pe;
  TStartMode Mode;
  bool ShowFinishButton;
  bool DeleteSelf;
  bool Unattended;
  bool HideTitle;
};

// clang-format off
const TStartupCase kCases[] = {
    // Name, arguments, username, PE, mode, finish button, delete self, unattended, hide title
    {"NoArgumentOrdinaryUser", {}, L"alice", false, TStartMode::WaitForUser, true, false, false,
     false},
    {"ShowNow", {L"/a"}, L"alice", false, TStartMode::StartNow, false, false, false, true},
    {"ShowNowDash", {L"-a"}, L"alice", false, TStartMode::StartNow, false, false, false, true},
    {"Silent", {L"/s"}, L"alice", false, TStartMode::StartHidden, false, false, false, true},
    {"SilentUpperDash", {L"-S"}, L"alice", false, TStartMode::StartHidden, false, false, false,
     true},
    {"DeleteOnly", {L"/d"}, L"alice", false, TStartMode::WaitForUser, false, true, false, true},
    {"DeleteUpper", {L"/D"}, L"alice", false, TStartMode::WaitForUser, false, true, false, true},
    {"DeleteThenSilent", {L"/d", L"/s"}, L"alice", false, TStartMode::StartHidden, false, true,
     false, true},
    {"SilentThenDelete", {L"/s", L"/d"}, L"alice", false, TStartMode::StartHidden, false, false,
     false, true},
    {"DeleteThenShowNow", {L"-d", L"/A"}, L"alice", false, TStartMode::StartNow, false, true,
     false, true},
    {"UnknownOnly", {L"/x"}, L"alice", false, TStartMode::WaitForUser, false, false, false, true},
    {"SwitchWithSuffix", {L"/silent", L"/ax", L"-dd"}, L"alice", false, TStartMode::WaitForUser,
     false, false, false, true},
    {"LetterWithoutPrefix", {L"s", L"a", L"d"}, L"alice", false, TStartMode::WaitForUser, false,
     false, false, true},
    {"SwitchesAfterUnknown", {L"/x", L"/s"}, L"alice", false, TStartMode::StartHidden, false,
     false, false, true},
    {"EmptyArgument", {L""}, L"alice", false, TStartMode::WaitForUser, false, false, false, true},
    {"SystemAccount", {}, L"SYSTEM", false, TStartMode::StartNow, false, true, true, true},
    {"SystemAnyCase", {}, L"sYsTem", false, TStartMode::StartNow, false, true, true, true},
    {"EmptyUserName", {}, L"", false, TStartMode::StartNow, false, true, true, true},
    {"UnsetUserName", {}, std::nullopt, false, TStartMode::StartNow, false, true, true, true},
    {"SystemWithShowNow", {L"/a"}, L"system", false, TStartMode::StartNow, false, false, true,
     true},
    {"SystemWithDeleteThenShowNow", {L"/d", L"/a"}, L"system", false, TStartMode::StartNow, false,
     true, true, true},
    {"SystemWithSilent", {L"/s"}, L"SYSTEM", false, TStartMode::StartHidden, false, false, true,
     true},
    {"SystemWithUnknown", {L"/x"}, L"SYSTEM", false, TStartMode::StartNow, false, true, true,
     true},
    {"SystemInsidePe", {}, L"SYSTEM", true, TStartMode::WaitForUser, true, false, false, false},
    {"NoUserInsidePe", {}, std::nullopt, true, TStartMode::WaitForUser, true, false, false,
     false},
    {"SystemPrefixedName", {}, L"SYSTEM2", false, TStartMode::WaitForUser, true, false, false,
     false},
};
// clang-format on

class StartupModes : public testing::TestWithParam<TStartupCase> {};

// Read across the rows, the table expects the following. Any argument at all, even an empty or
// unknown one, clears the finish button and hides the title. /a and /s, with either prefix and in
// any case, pick StartNow and StartHidden. A /d placed after /s leaves DeleteSelf false. A SYSTEM
// (any case), empty or unset user name outside PE starts unattended, and with no /a or /s also
// picks StartNow with DeleteSelf. SYSTEM2 counts as an ordinary user.
TEST_P(StartupModes, FixesRunStateAndMode) {
  const TStartupCase& c = GetParam();
  test::TFakeEnvironment env;
  // TEMP feeds the UnpackRoot checked below. USERNAME is only set when the row has a name, so the
  // unset rows test a missing variable, not an empty one.
  env.Values[L"TEMP"] = L"C:\\Users\\alice\\Temp";
  if (c.UserName) env.Values[L"USERNAME"] = *c.UserName;
  test::TFakeProbes probes;
  probes.PeEnvironment = c.Pe;
  TRunState state;
  // Preset to a non-default value so the later check can show that Startup leaves the count alone.
  state.SelectedCount = 5;

  // 0x0409 is 1033, which the locale test lists as English, so IsEnglish is expected true for
  // every row.
  const TStartMode mode = Startup(state, TStartupContext{c.Arguments, 0x0409, env, probes});

  EXPECT_EQ(mode, c.Mode);
  EXPECT_EQ(state.ShowFinishButton, c.ShowFinishButton);
  EXPECT_EQ(state.DeleteSelf, c.DeleteSelf);
  EXPECT_EQ(state.Unattended, c.Unattended);
  EXPECT_EQ(state.HideTitle, c.HideTitle);
  // TEMP plus a separator plus Dorvtemp. With TEMP unset the same join gives \Dorvtemp (see
  // UnsetTempGivesRootFolder).
  EXPECT_EQ(state.UnpackRoot, L"C:\\Users\\alice\\Temp\\Dorvtemp");
  EXPECT_TRUE(state.IsEnglish);
  EXPECT_EQ(state.SelectedCount, 5) << "start-up does not count the selection";
  EXPECT_TRUE(state.LogPath.empty()) << "no log switch: the dated default";
}

// The log switch anywhere on the command line (first, last, between every two arguments, so
// before and after "/s"), in any letter case and with blanks, leaves every run mode as it was.
TEST_P(StartupModes, LogSwitchAnywhereChangesNothingElse) {
  const TStartupCase& c = GetParam();
  // Three spellings of the switch: a plain path, an upper-case name with blanks in the path, and
  // mixed case with a quoted path. expectedPaths holds what each should yield, with the quotes
  // removed.
  const std::wstring logArguments[] = {L"/log=C:\\logs\\run.log", L"/LOG=C:\\my logs\\run one.log",
                                       L"/Log=\"C:\\my logs\\quoted.log\""};
  const std::wstring expectedPaths[] = {L"C:\\logs\\run.log", L"C:\\my logs\\run one.log",
                                        L"C:\\my logs\\quoted.log"};
  for (std::size_t variant = 0; variant < std::size(logArguments); ++variant) {
    // at runs up to and including Arguments.size(), giving n + 1 insert positions. For example,
    // {/d, /s} is tried with the switch first, between the two and last.
    for (std::size_t at = 0; at <= c.Arguments.size(); ++at) {
      std::vector<std::wstring> arguments = c.Arguments;
      arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(at), logArguments[variant]);
      test::TFakeEnvironment env;
      env.Values[L"TEMP"] = L"C:\\Users\\alice\\Temp";
      if (c.UserName) env.Values[L"USERNAME"] = *c.UserName;
      test::TFakeProbes probes;
      probes.PeEnvironment = c.Pe;
      TRunState state;
      const TStartMode mode = Startup(state, TStartupContext{arguments, 0x0409, env, probes});
      SCOPED_TRACE(testing::Message() << "variant " << variant << " at " << at);
      EXPECT_EQ(mode, c.Mode);
      EXPECT_EQ(state.ShowFinishButton, c.ShowFinishButton);
      EXPECT_EQ(state.DeleteSelf, c.DeleteSelf);
      EXPECT_EQ(state.Unattended, c.Unattended);
      EXPECT_EQ(state.HideTitle, c.HideTitle);
      EXPECT_EQ(state.LogPath, expectedPaths[variant]);
    }
  }
}

// Names each instance after the row's Name, for example
// Table/StartupModes.FixesRunStateAndMode/Silent.
INSTANTIATE_TEST_SUITE_P(Table, StartupModes, testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.Name); });

// One TRunState is reused across three calls, so each check also shows that Startup replaces
// LogPath and ShowFinishButton instead of keeping the previous call's values.
TEST(Startup, LastLogSwitchWinsAndAnEmptyOneMeansTheDefault) {
  test::TFakeEnvironment env;
  env.Values[L"USERNAME"] = L"alice";
  test::TFakeProbes probes;
  TRunState state;
  const std::vector<std::wstring> twice = {L"/log=C:\\a.log", L"/s", L"/log=C:\\b.log"};
  // The later switch replaces the earlier path, so C:\b.log wins. The /s between the two still
  // picks StartHidden.
  EXPECT_EQ(Startup(state, TStartupContext{twice, 0x0409, env, probes}), TStartMode::StartHidden);
  EXPECT_EQ(state.LogPath, L"C:\\b.log");
  const std::vector<std::wstring> empty = {L"/log="};
  // An empty value gives an empty LogPath, the same as no log switch. Because the finish button
  // stays shown, a log switch alone is not counted as an argument that hides it.
  EXPECT_EQ(Startup(state, TStartupContext{empty, 0x0409, env, probes}), TStartMode::WaitForUser);
  EXPECT_TRUE(state.LogPath.empty());
  EXPECT_TRUE(state.ShowFinishButton);
  // Only the whole switch counts: a near miss is an ordinary unrecognised argument.
  const std::vector<std::wstring> nearMiss = {L"/log", L"-log=C:\\c.log"};
  Startup(state, TStartupContext{nearMiss, 0x0409, env, probes});
  EXPECT_TRUE(state.LogPath.empty());
  // As ordinary arguments, these two hide the finish button, where the empty /log= above did not.
  EXPECT_FALSE(state.ShowFinishButton);
}

// With TEMP absent, only the separator and folder name remain, so the root sits at the top of the
// current drive.
TEST(Startup, UnsetTempGivesRootFolder) {
  test::TFakeEnvironment env;
  env.Values[L"USERNAME"] = L"alice";
  test::TFakeProbes probes;
  TRunState state;
  Startup(state, TStartupContext{{}, 0x0409, env, probes});
  EXPECT_EQ(state.UnpackRoot, L"\\Dorvtemp");
}

// With the PE probe set, a missing USERNAME does not count as the system account: the start waits
// for the user and is not unattended.
TEST(Startup, PeProbeDecidesWhetherTheAccountIsLookedAt) {
  test::TFakeEnvironment env;  // no username at all
  test::TFakeProbes probes;
  probes.PeEnvironment = true;
  TRunState state;
  EXPECT_EQ(Startup(state, TStartupContext{{}, 0x0409, env, probes}), TStartMode::WaitForUser);
  EXPECT_FALSE(state.Unattended);
}

// Each run presets IsEnglish to the opposite of the expected value, so a Startup that left it
// untouched would fail. The last entry has 0x0804 (2052) in its low 16 bits plus a higher bit, yet
// it expects English, unlike plain 2052. A locale of 0 also gives English.
TEST(Startup, LanguageFollowsTheThreadLocale) {
  const struct {
    std::uint32_t Locale;
    bool English;
  } cases[] = {{2052, false}, {1028, false}, {3076, false},
               {1033, true},  {1041, true},  {4100, true},
               {5124, true},  {0, true},     {0x0804 | 0x10000, true}};
  for (const auto& c : cases) {
    test::TFakeEnvironment env;
    env.Values[L"USERNAME"] = L"alice";
    test::TFakeProbes probes;
    TRunState state;
    state.IsEnglish = !c.English;
    Startup(state, TStartupContext{{}, c.Locale, env, probes});
    EXPECT_EQ(state.IsEnglish, c.English) << "locale " << c.Locale;
  }
}

}  // namespace
}  // namespace dorv
