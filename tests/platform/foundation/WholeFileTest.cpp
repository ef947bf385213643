/*
 * Checks that WholeFile::read returns a file's exact bytes, joined in order, or nullopt for a path
 * that is not a readable regular file.
 */
#include "foundation/WholeFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "support/TemporaryDirectory.h"

namespace {

using foundation::WholeFile;

class WholeFileTest : public ::testing::Test {
  protected:
    // Binary mode keeps the bytes free of any newline translation.
    std::filesystem::path write(const std::string& name, const std::string& contents) {
        auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    testsupport::TemporaryDirectory folder;
};

TEST_F(WholeFileTest, GivesTheBytesAsTheyAre) {
    constexpr char kBinary[] = "\0\x01\xff\r\n\x1a\0end\r";
    // sizeof minus one drops only the literal's closing NUL; the embedded NULs stay.
    const std::string binary(kBinary, sizeof kBinary - 1);
    EXPECT_EQ(WholeFile::read(write("binary", binary)), binary);
    EXPECT_EQ(WholeFile::read(write("empty", "")), "");

    // Larger than one read, so that the pieces must be joined in order.
    std::string large(200 * 1024, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) {
        // The pattern repeats every 251 bytes, a period that does not line up with power-of-two
        // read sizes, so pieces joined out of order would not compare equal.
        large[i] = static_cast<char>(i * 7 % 251);
    }
    EXPECT_EQ(WholeFile::read(write("large", large)), large);
}

TEST_F(WholeFileTest, GivesNothingForWhatIsNotAReadableFile) {
    // A missing path, a directory and an empty path each give nullopt.
    EXPECT_EQ(WholeFile::read(folder.path() / "missing"), std::nullopt);
    EXPECT_EQ(WholeFile::read(folder.path()), std::nullopt);
    EXPECT_EQ(WholeFile::read(""), std::nullopt);
    if (::geteuid() != 0) {  // the superuser reads whatever the mode says
        auto locked = write("locked", "secret");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_EQ(WholeFile::read(locked), std::nullopt);
    }
}

}  // namespace
