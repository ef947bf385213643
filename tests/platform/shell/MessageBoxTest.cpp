#include "shell/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// On a headless driver nobody could close a message box, even where the machine has a display:
// none is shown, and the caller goes on at once with what it says on stderr.
TEST(MessageBoxTest, HeadlessDriversShowNothingAndDoNotWait) {
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_FALSE(shell::MessageBox::showError("ondrel", "A message nobody could close."));
    }
}

}  // namespace
