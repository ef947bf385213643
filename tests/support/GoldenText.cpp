/*
 * Reads a golden file for comparison, first overwriting it with the actual text when the update
 * variable holds anything non-empty.
 */
#include "support/GoldenText.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

std::string GoldenText::expected(const std::filesystem::path& file, const std::string& actual) {
    const char* update = std::getenv("ONDREL_UPDATE_GOLDEN");
    if (update && *update) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode puts the line endings in the file exactly as produced.
        std::ofstream(file, std::ios::binary) << actual;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "(no file " + file.string() + ")\n";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
