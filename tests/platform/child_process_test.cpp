#include "platform/child_process.h"

#include <gtest/gtest.h>

namespace edgewise::platform {
namespace {

// The child is another run of this test program, which lists its tests and ends.
TEST(ChildProcess, IsSeenToEndAndIsEndedWhenDroppedWhileItRuns) {
  ChildProcess lister({"--gtest_list_tests"}, "ignored input");
  EXPECT_TRUE(lister.WaitFor(30));

  // It would repeat no test for hours; dropping it ends it.
  ChildProcess running({"--gtest_filter=-*", "--gtest_repeat=100000000"}, "");
  EXPECT_FALSE(running.WaitFor(0.1));
}

}  // namespace
}  // namespace edgewise::platform
