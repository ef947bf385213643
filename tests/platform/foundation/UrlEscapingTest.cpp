#include "foundation/UrlEscaping.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using foundation::UrlEscaping;

struct EscapeCase {
    std::string url;
    std::string escaped;

    // The address as typed, its control characters written as escapes so that a test list keeps
    // one line per case.
    friend void PrintTo(const EscapeCase& c, std::ostream* out) {
        *out << '"';
        for (unsigned char ch : c.url) {
            if (ch < 0x20 || ch == 0x7F) {
                constexpr const char* kDigits = "0123456789ABCDEF";
                *out << "\\x" << kDigits[ch >> 4] << kDigits[ch & 0xF];
            } else {
                *out << static_cast<char>(ch);
            }
        }
        *out << '"';
    }
};

class UrlEscapingTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(UrlEscapingTest, EscapesOnlyWhatCannotStandInAUrl) {
    EXPECT_EQ(UrlEscaping::escapingIllegalCharacters(GetParam().url), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlEscapingTest,
    testing::Values(
        // A well-formed address keeps its punctuation.
        EscapeCase{"http://127.0.0.1:8094/UploadFile/a-1.jpg?x=1&y=2#top",
                   "http://127.0.0.1:8094/UploadFile/a-1.jpg?x=1&y=2#top"},
        EscapeCase{"http://h/my photo.jpg", "http://h/my%20photo.jpg"},
        // Each UTF-8 byte of a Chinese character is escaped on its own.
        EscapeCase{"http://h/头像.jpg", "http://h/%E5%A4%B4%E5%83%8F.jpg"},
        // "%" stands for itself, so a path that looks escaped is escaped again.
        EscapeCase{"http://h/100%.jpg", "http://h/100%25.jpg"},
        EscapeCase{"a\"<>[\\]^`{|}b", "a%22%3C%3E%5B%5C%5D%5E%60%7B%7C%7Db"},
        EscapeCase{std::string("t\tn\n\x7F", 5), "t%09n%0A%7F"}, EscapeCase{"", ""}));

}  // namespace
