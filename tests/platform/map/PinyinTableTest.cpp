/*
 * Checks that PinyinTable::write adds a stored reading for each searchable name to a city file
 * while keeping its features. It also checks that each feature goes on its own line and that a
 * second run leaves the file unchanged. It works on a copy in the temp folder, named by process
 * id, so the fixture file stays untouched.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PinyinTable.h"
#include "map/CityMapLoader.h"

namespace {

std::string contents(const std::filesystem::path& file) {
    // Read in binary, so the newline count below is of the bytes as written.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PinyinTableTest, StoresTheReadingOfEveryIndexedNameAndKeepsTheFeatures) {
    const auto original =
        std::filesystem::path(ONDREL_MAP_FIXTURE_DIR) / "cities" / "990000.geojson";
    const auto copy = std::filesystem::temp_directory_path() /
                      ("ondrel-pinyin-" + std::to_string(::getpid()) + ".geojson");
    std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing);

    // An empty answer is required before the two files are loaded and compared.
    ASSERT_EQ(maptool::PinyinTable::write(copy), "");
    const auto before = mapkit::CityMapLoader::loadFile(original);
    const auto after = mapkit::CityMapLoader::loadFile(copy);
    ASSERT_TRUE(before.city && after.city) << after.error;
    EXPECT_EQ(after.city->pois.size(), before.city->pois.size());
    EXPECT_EQ(after.city->roads.size(), before.city->roads.size());
    EXPECT_EQ(after.city->pinyin.at("测试机场"), "ce shi ji chang");
    EXPECT_EQ(after.city->pinyin.at("测试市"), "ce shi shi") << "the city's own name";
    EXPECT_EQ(after.city->pinyin.at("西区"), "xi qu") << "a district";
    EXPECT_EQ(after.city->pinyin.at("南环路"), "nan huan lu") << "a road";
    // There is exactly one stored reading per name that searchableNames lists.
    EXPECT_EQ(after.city->pinyin.size(), maptool::PinyinTable::searchableNames(*after.city).size());

    // One feature a line, so a change to the data reads as the lines it touches.
    const std::string text = contents(copy);
    // One newline per feature of every kind, plus 4 more.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(before.city->districts.size() + before.city->roads.size() +
                                before.city->pois.size() + before.city->waters.size() +
                                before.city->greens.size() + 4));
    // A second run changes nothing.
    ASSERT_EQ(maptool::PinyinTable::write(copy), "");
    // The rewritten file must be byte-for-byte the same as after the first run.
    EXPECT_EQ(contents(copy), text);
    std::filesystem::remove(copy);
}

}  // namespace
