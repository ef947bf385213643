/*
 * Exercises UserDefaults, a key-value store kept as one JSON object in a file. A fresh instance on
 * the same path stands for a restarted application and must read back what an earlier one wrote.
 * Missing, corrupt, unreadable or overly nested files start the store empty, with one log line
 * except when the file is simply missing. Writes go through temporary files beside the target, so
 * a kill at any disk step leaves the old or the new content whole. FullDisk and StoppingDisk
 * inject disk failures while in scope, and LogCapture gathers log lines over the same span.
 */
#include "foundation/UserDefaults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/LogCapture.h"
#include "support/DiskFaults.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::LogCapture;
using foundation::UserDefaults;
using testsupport::FullDisk;
using testsupport::ScopedEnvironmentVariable;
using testsupport::StoppingDisk;
using testsupport::TemporaryDirectory;
using testsupport::temporaryFilesUnder;

// Each test gets its own temporary directory, and file() always names the same path inside it, so
// restart() reopens exactly what the test wrote.
class UserDefaultsTest : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return directory.path() / "UserDefaults.json"; }

    // A new instance on the same file, as after a restart of the application.
    std::unique_ptr<UserDefaults> restart() const { return std::make_unique<UserDefaults>(file()); }

    // Binary mode puts bytes such as "\xFF\xFE" on disk unchanged. The temporary stream closes at
    // the end of the statement, before the store is opened.
    void writeRaw(const std::string& contents) const {
        std::ofstream(file(), std::ios::binary) << contents;
    }

    // Parsing with exceptions off yields a discarded value for a missing or broken file, so a
    // comparison fails instead of throwing.
    nlohmann::json fileContents() const {
        std::ifstream stream(file());
        return nlohmann::json::parse(stream, nullptr, false);
    }

    // A write that replaces the file gives it a new inode, so an unchanged inode shows nothing was
    // written. 0 means the file does not exist.
    ino_t inode() const {
        struct stat info {};
        return ::stat(file().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    TemporaryDirectory directory;
};

TEST_F(UserDefaultsTest, ValuesSurviveARestart) {
    {
        UserDefaults defaults(file());
        defaults.setText("mobile", "13800138000");
        defaults.setText("password", "秘密 pass");
        defaults.setBoolean("state", true);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading it back exactly
        // shows integers are stored as integers.
        defaults.setInteger("LR_ID", 9007199254740993LL);
        defaults.setDouble("lat", 39.904211);
    }
    auto defaults = restart();
    EXPECT_EQ(defaults->text("mobile"), "13800138000");
    EXPECT_EQ(defaults->text("password"), "秘密 pass");
    EXPECT_TRUE(defaults->boolean("state"));
    EXPECT_EQ(defaults->integer("LR_ID"), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(defaults->doubleValue("lat"), 39.904211);
}

// Removing a key never set is harmless, and a removal reaches the file like a set does.
TEST_F(UserDefaultsTest, RemovedKeysStayRemovedAfterARestart) {
    UserDefaults defaults(file());
    defaults.setText("password", "secret");
    defaults.setText("mobile", "13800138000");
    defaults.remove("password");
    defaults.remove("never-set");
    EXPECT_FALSE(defaults.hasKey("password"));
    EXPECT_EQ(defaults.text("password"), std::nullopt);

    auto restarted = restart();
    EXPECT_FALSE(restarted->hasKey("password"));
    EXPECT_TRUE(restarted->hasKey("mobile"));
}

// text returns strings as they are and writes numbers and booleans in short form (true as "1",
// 1e300 as "1e+300"), while arrays and missing keys give nullopt. boolean is true for "YES" and
// "True" and for a value whose leading number is nonzero, so "NO" and 0.0 are false. integer reads
// the leading number and truncates a real toward zero (3.5 gives 3), and 1e300 clamps to the int64
// maximum.
TEST_F(UserDefaultsTest, GettersConvertStoredValuesAsThePlatformDoes) {
    writeRaw(R"({"text": "12.7abc", "yes": "YES", "True": "True", "no": "NO", "two": "2",
                 "int": 12, "negative": -3, "real": 3.5, "zero": 0.0, "on": true, "off": false,
                 "list": [1], "huge": 1e300})");
    UserDefaults defaults(file());
    struct Case {
        std::string key;
        std::optional<std::string> text;
        bool boolean;
        std::int64_t integer;
        double real;
    };
    const std::vector<Case> cases = {
        {"text", "12.7abc", true, 12, 12.7},
        {"yes", "YES", true, 0, 0},
        {"True", "True", true, 0, 0},
        {"no", "NO", false, 0, 0},
        {"two", "2", true, 2, 2},
        {"int", "12", true, 12, 12},
        {"negative", "-3", true, -3, -3},
        {"real", "3.5", true, 3, 3.5},
        {"zero", "0", false, 0, 0},
        {"on", "1", true, 1, 1},
        {"off", "0", false, 0, 0},
        {"list", std::nullopt, false, 0, 0},
        {"missing", std::nullopt, false, 0, 0},
        {"huge", "1e+300", true, std::numeric_limits<std::int64_t>::max(), 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(defaults.text(c.key), c.text);
        EXPECT_EQ(defaults.boolean(c.key), c.boolean);
        EXPECT_EQ(defaults.integer(c.key), c.integer);
        EXPECT_DOUBLE_EQ(defaults.doubleValue(c.key), c.real);
    }
}

// A missing file is the normal first launch: there is no log line, and opening does not create the
// file.
TEST_F(UserDefaultsTest, MissingFileStartsEmptyWithoutALogLine) {
    LogCapture log;
    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.hasKey("state"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(UserDefaultsTest, CorruptFileStartsEmptyWithOneLogLineAndTheNextWriteRepairsIt) {
    // The cases are truncated JSON, a top-level array, an empty file and invalid UTF-8. Each gives
    // exactly one log line naming the path.
    for (const std::string corrupt : {"{\"state\": tru", "[1, 2]", "", "\xFF\xFE"}) {
        SCOPED_TRACE(corrupt);
        writeRaw(corrupt);
        LogCapture log;
        UserDefaults defaults(file());
        EXPECT_FALSE(defaults.hasKey("state"));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(file().string()));

        defaults.setText("mobile", "13800138000");
        // The next set rewrites the file with only the new key; nothing of the corrupt content
        // survives.
        EXPECT_EQ(fileContents(), (nlohmann::json{{"mobile", "13800138000"}}));
    }
}

// A corrupt or planted file: 50,000 nested arrays in 100 KB would overflow the stack at the
// first save after a login, or at every launch. It is refused as it is read.
TEST_F(UserDefaultsTest, AFileNestedBeyondReasonStartsEmptyWithALogLine) {
    // The depth is checked as the file is loaded, so none of the file is kept, not even the valid
    // "mobile" entry.
    const int depth = 50000;
    writeRaw(R"({"mobile": "13800138000", "planted": )" + std::string(depth, '[') +
             std::string(depth, ']') + "}");
    LogCapture log;
    UserDefaults defaults(file());
    EXPECT_FALSE(defaults.hasKey("mobile"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("nests values too deeply"));

    defaults.setBoolean("state", true);  // the save that used to overflow
    // After the refusal, the write holds only the new key, and a restart reads it back without
    // tripping the limit.
    EXPECT_EQ(fileContents(), (nlohmann::json{{"state", true}}));
    EXPECT_TRUE(restart()->boolean("state"));
}

// A depth of 20 is under the limit, so the whole file loads with no log line.
TEST_F(UserDefaultsTest, ValuesNestedAFewLevelsAreKept) {
    std::string nested = std::string(20, '[') + "1" + std::string(20, ']');
    writeRaw(R"({"mobile": "13800138000", "list": )" + nested + "}");
    LogCapture log;
    UserDefaults defaults(file());
    EXPECT_EQ(defaults.text("mobile"), "13800138000");
    EXPECT_TRUE(defaults.hasKey("list"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(UserDefaultsTest, UnreadableFileStartsEmptyAndAFailedWriteHoldsForTheRunOnly) {
    // Reading fails with one log line, and so does every write afterwards.
    std::filesystem::create_directory(file());  // a folder where the file should be
    LogCapture log;
    UserDefaults defaults(file());
    EXPECT_EQ(log.lines().size(), 1u);

    // The set answers false, yet the value stays in memory for this instance; a restart finds
    // nothing.
    EXPECT_FALSE(defaults.setText("mobile", "13800138000"));
    EXPECT_EQ(defaults.text("mobile"), "13800138000");
    EXPECT_TRUE(log.contains("AtomicFile"));
    EXPECT_FALSE(restart()->hasKey("mobile"));
}

// Switching the remembered login from one account to another, killed after each step the disk
// takes: a restart finds the old account with its password or the new one with its own.
TEST_F(UserDefaultsTest, AKillAtAnyStepOfGroupedChangesLeavesTheOldValuesOrTheNew) {
    const nlohmann::json before = {
        {"LR_ID", "40"}, {"mobile", "13800000001"}, {"password", "111111"}, {"state", true}};
    const nlohmann::json after = {{"mobile", "13800000002"}, {"state", false}};
    // The number of disk steps allowed rises each round, and each round starts from the same file.
    // The loop ends at the first round where the write finishes unstopped, and that round must
    // show the full new content.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("steps taken: " + std::to_string(steps));
        writeRaw(before.dump());
        bool stopped = false;
        {
            UserDefaults defaults(file());
            StoppingDisk disk(steps);
            defaults.apply(UserDefaults::Changes()
                               .setBoolean("state", false)
                               .setText("mobile", "13800000002")
                               .remove("password")
                               .remove("LR_ID"));
            stopped = disk.stopped();
        }
        auto restarted = restart();
        nlohmann::json seen = fileContents();
        // The file is all before or all after, never a mix such as the new mobile with the old
        // password.
        EXPECT_TRUE(seen == before || seen == after) << seen;
        EXPECT_EQ(restarted->text("mobile"), seen.value("mobile", std::string()));
        // After the restart, no temporary file is left in the folder, whether the write finished
        // or was cut.
        EXPECT_EQ(temporaryFilesUnder(directory.path()), std::set<std::string>{});
        if (!stopped) {
            EXPECT_EQ(seen, after);
            break;
        }
    }
}

// What a run sets, that run reads back; only the file is older while the disk is full, and the
// next write once there is room again brings it up to date, whatever that write is.
TEST_F(UserDefaultsTest, WithTheDiskFullAChangeAnswersFalseAndStillHoldsForTheRun) {
    const nlohmann::json first = {{"mobile", "13800000001"}, {"password", "111111"}};
    // These are the values set in memory while the disk is full. "first" is what the file keeps
    // meanwhile, and "written" is what the next write must carry: every held change plus its own.
    const nlohmann::json set = {{"mobile", "13800000002"}, {"state", true}, {"LR_ID", 41}};
    struct Case {
        const char* name;
        std::function<bool(UserDefaults&)> nextWrite;
        nlohmann::json written;
    };
    const std::vector<Case> cases = {
        {"another change",
         [](UserDefaults& d) { return d.setText("location_City", "上海市"); },
         {{"mobile", "13800000002"}, {"state", true}, {"LR_ID", 41}, {"location_City", "上海市"}}},
        {"a value set again", [](UserDefaults& d) { return d.setBoolean("state", true); }, set},
        {"a synchronize", [](UserDefaults& d) { return d.synchronize(); }, set},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(first.dump());
        UserDefaults defaults(file());
        {
            FullDisk disk;
            LogCapture log;
            EXPECT_FALSE(defaults.apply(UserDefaults::Changes()
                                            .setText("mobile", "13800000002")
                                            .setText("password", "222222")
                                            .setBoolean("state", true)));
            // Each change during the full disk answers false but still takes effect in memory.
            EXPECT_FALSE(defaults.remove("password"));
            EXPECT_FALSE(defaults.setInteger("LR_ID", 41));
            EXPECT_FALSE(defaults.setText("mobile", "13800000002")) << "the file is still behind";
            EXPECT_TRUE(log.contains("No space left on device"));
        }
        EXPECT_EQ(defaults.text("mobile"), "13800000002");
        EXPECT_FALSE(defaults.hasKey("password"));
        EXPECT_TRUE(defaults.boolean("state"));
        EXPECT_EQ(defaults.integer("LR_ID"), 41);
        // The file and a restarted instance still show the first content, the old password
        // included.
        EXPECT_EQ(fileContents(), first);
        EXPECT_EQ(restart()->text("password"), "111111");
        EXPECT_EQ(temporaryFilesUnder(directory.path()), std::set<std::string>{});

        // Any later write succeeds and brings all held changes to the file, even one that sets an
        // equal value or a bare synchronize.
        EXPECT_TRUE(c.nextWrite(defaults));
        EXPECT_EQ(fileContents(), c.written);
    }
}

// The remembered login switched while the disk is full stays one change: the write that later
// carries it, killed after each step the disk takes, leaves the old account with its password or
// the new one with its own.
TEST_F(UserDefaultsTest, AGroupKeptForTheRunReachesTheFileWhole) {
    const nlohmann::json before = {{"mobile", "13800000001"}, {"password", "111111"}};
    const nlohmann::json after = {
        {"mobile", "13800000002"}, {"password", "222222"}, {"location_City", "上海市"}};
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("steps taken: " + std::to_string(steps));
        writeRaw(before.dump());
        bool stopped = false;
        {
            UserDefaults defaults(file());
            {
                FullDisk disk;
                // With the disk full this apply fails, and the pair is held in memory only.
                defaults.apply(UserDefaults::Changes()
                                   .setText("mobile", "13800000002")
                                   .setText("password", "222222"));
            }
            StoppingDisk disk(steps);
            // This later write, cut after each disk step in turn, must land the held pair together
            // with the new key, or nothing at all.
            defaults.setText("location_City", "上海市");
            stopped = disk.stopped();
        }
        nlohmann::json seen = fileContents();
        EXPECT_TRUE(seen == before || seen == after) << seen;
        EXPECT_EQ(restart()->text("password"), seen.value("password", std::string()));
        if (!stopped) {
            EXPECT_EQ(seen, after);
            break;
        }
    }
}

TEST_F(UserDefaultsTest, OpeningRemovesOnlyTheTemporaryFilesOfItsOwnFile) {
    writeRaw(R"({"mobile": "13800000001"})");
    struct Case {
        const char* name;
        bool removed;
    };
    // Only names made of the file's name, a dot and six letters or digits are removed on opening.
    // A different length, a hyphen, another suffix or another base name are left alone.
    const Case cases[] = {
        {"UserDefaults.json.Ab3xZ9", true},  // a write broken off, holding a password
        {"UserDefaults.json.000000", true}, {"UserDefaults.json.tmp", false},
        {"UserDefaults.json.Ab3xZ", false}, {"UserDefaults.json.Ab-xZ9", false},
        {"Other.json.Ab3xZ9", false},  // another store's
    };
    for (const auto& c : cases) {
        std::ofstream(directory.path() / c.name) << R"({"password": "secret"})";
    }
    auto defaults = restart();
    EXPECT_EQ(defaults->text("mobile"), "13800000001");
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(directory.path() / c.name), !c.removed) << c.name;
    }
}

// The mode 0644 with a umask of 0 would leave the file readable by others if the store kept the
// mode. After one write it must be 0600.
TEST_F(UserDefaultsTest, FileIsPrivateToTheOwnerWhateverTheUmask) {
    writeRaw("{}");
    ::chmod(file().c_str(), 0644);
    // The umask is process-wide, so it is restored right after the write.
    mode_t previous = ::umask(0);
    UserDefaults defaults(file());
    defaults.setText("password", "secret");
    ::umask(previous);

    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Nothing but the file itself is left in the folder: no temporary files.
    auto entries = std::distance(std::filesystem::directory_iterator(directory.path()), {});
    EXPECT_EQ(entries, 1);
}

// Setting the value already held, or removing an absent key, writes nothing, so the inode stays
// the same. A change of type counts as a change.
TEST_F(UserDefaultsTest, SettingAnEqualValueDoesNotRewriteTheFile) {
    UserDefaults defaults(file());
    defaults.setText("mobile", "13800138000");
    defaults.setInteger("LR_ID", 5);
    ino_t written = inode();
    ASSERT_NE(written, 0u);

    auto restarted = restart();
    restarted->setText("mobile", "13800138000");
    restarted->setInteger("LR_ID", 5);
    restarted->remove("absent");
    EXPECT_EQ(inode(), written);

    restarted->setText("LR_ID", "5");  // same digits, but now a text: a real change
    EXPECT_NE(inode(), written);
    EXPECT_EQ(fileContents()["LR_ID"], "5");
}

// NaN and infinity cannot be written as JSON numbers. Each refused set logs one line and leaves
// 39.9 both in memory and on disk.
TEST_F(UserDefaultsTest, NonFiniteNumbersAreRefusedAndTheOldValueKept) {
    UserDefaults defaults(file());
    defaults.setDouble("lat", 39.9);
    LogCapture log;
    defaults.setDouble("lat", std::nan(""));
    defaults.setDouble("lat", INFINITY);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_DOUBLE_EQ(restart()->doubleValue("lat"), 39.9);
}

// standard() is a single instance for the process. A reset reloads it from the current
// ONDREL_HOME, so after the second reset the same object serves the other home, whose file is
// empty.
TEST_F(UserDefaultsTest, StandardFollowsOndrelHomeWhenReset) {
    ScopedEnvironmentVariable home("ONDREL_HOME", (directory.path() / "home").string());
    UserDefaults::resetStandardForTesting();
    UserDefaults& standard = UserDefaults::standard();
    EXPECT_FALSE(standard.hasKey("location_City"));
    standard.setText("location_City", "北京市");
    EXPECT_EQ(standard.file(), directory.path() / "home" / "UserDefaults.json");
    // A separate instance on the same path sees the value, so the set reached the disk at once.
    EXPECT_EQ(UserDefaults(standard.file()).text("location_City"), "北京市");

    TemporaryDirectory other;
    ScopedEnvironmentVariable otherHome("ONDREL_HOME", other.path().string());
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(&UserDefaults::standard(), &standard);
    EXPECT_FALSE(standard.hasKey("location_City"));
}

}  // namespace
