#include "wallet/Wiped.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Bytes.h"

namespace {

using foundation::Bytes;
using wallet::Wiped;

// Key material is zeroed in place before its memory goes; nothing of it is left to read.
TEST(WipedTest, WipingZeroesEveryByteAndKeepsTheLength) {
    Wiped<std::string> text(std::string(848, 'K'));
    Wiped<Bytes> der(Bytes(608, 0xA5));
    text.wipe();
    der.wipe();
    EXPECT_EQ(text.get(), std::string(848, '\0'));
    EXPECT_EQ(der.get(), Bytes(608, 0));

    Wiped<Bytes> empty;
    empty.wipe();
    EXPECT_TRUE(empty.get().empty());
}

}  // namespace
