// The process-wide state a new run of the game starts from, for tests that
// run the game's code in the test program itself: every test of the program
// shares one process, so a test that reads the sprite table, the mixer, the
// keys or the state block sets them up first rather than finding what an
// earlier test left there.
#pragma once

#include <gtest/gtest.h>

namespace wimbolt::test {

// Puts the platform and the state block back as start-up finds them: the
// headless driver's default settings (no keys, no trace, no draw record),
// no sound loaded or playing, every key up, no sprite and no drawing open,
// a black frame, no window, a cleared state block and the default random
// seed. The driver's running counts (frames shown, time slept) and the
// window title go on from where they were: tests read those as differences.
void ResetToFreshStart();

// A test that starts from a fresh start.
class FreshStart : public ::testing::Test {
 protected:
  void SetUp() override { ResetToFreshStart(); }
};

}  // namespace wimbolt::test
