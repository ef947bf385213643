#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Texts that tests compare with files kept in the source tree. With ONDREL_UPDATE_GOLDEN set in
// the environment the tests write the files from what they produce instead, for a change that
// is meant to alter them; the files' diff is then what a reviewer reads.
class GoldenText {
  public:
    GoldenText() = delete;

    // The text of `file`, to be compared with `actual`; when updating, `actual` is written to
    // `file` first. A file that cannot be read gives a line saying so, which no request equals.
    static std::string expected(const std::filesystem::path& file, const std::string& actual);
};

}  // namespace testsupport
