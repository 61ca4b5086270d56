// Runs that Wine ends with status 0, and that tools/wine/run must fail all the same.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

int Descend(int depth) {
  const volatile int kept = depth;
  return kept < 0 ? 0 : Descend(depth + 1) + kept;
}

TEST(Runner, FailsAnOverflowedStack) { Descend(0); }

TEST(Runner, FailsAnEarlyExit) { ExitProcess(0); }

}  // namespace
