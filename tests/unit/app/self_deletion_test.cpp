// The self-deletion command of the termination handler: its exact line, no wait, and the hidden
// show code, whether the run completed or ended by an error.
#include <gtest/gtest.h>

#include "tests/unit/app/install_fixture.h"

namespace dorv {
namespace {

TEST(SelfDeletion, StartsHiddenWithoutWaiting) {
  for (const bool unpackFails : {false, true}) {
    test::TInstallFixture f;
    f.UnpackFails = unpackFails;
    f.State.DeleteSelf = true;
    f.View.Selected = std::vector<bool>(8, false);
    f.View.Selected[0] = true;
    f.Run();
    ASSERT_FALSE(f.Processes.Commands.empty());
    EXPECT_EQ(
        f.Processes.Commands.back(),
        (test::TCommand{
            L"cmd /c ping 127.0.0.1 & del /f /q \"C:\\Users\\alice\\Downloads\\dorv.exe\"", 0, 0}))
        << "unpack fails: " << unpackFails;
  }
}

}  // namespace
}  // namespace dorv
