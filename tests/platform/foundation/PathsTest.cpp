/*
 * Checks where Paths puts the app's data. It uses ONDREL_HOME when that is set and non-empty,
 * otherwise XDG_DATA_HOME/ondrel when that path is absolute, and otherwise
 * HOME/.local/share/ondrel. Each choice has a Documents folder inside it, and both folders must
 * exist after the call. A second test checks the machine name that Device reports.
 */
#include "foundation/Paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/Device.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

namespace {

using foundation::Paths;
using testsupport::ScopedEnvironmentVariable;
using testsupport::TemporaryDirectory;

TEST(Paths, DataDirectoryFollowsTheEnvironmentAndIsCreated) {
    TemporaryDirectory root;
    const std::string base = root.path().string();
    struct Case {
        std::optional<std::string> ondrelHome;
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {base + "/own", base + "/xdg", base + "/own"},
        {std::nullopt, base + "/xdg", base + "/xdg/ondrel"},
        {"", base + "/xdg", base + "/xdg/ondrel"},
        {std::nullopt, std::nullopt, base + "/home/.local/share/ondrel"},
        {std::nullopt, "relative/xdg", base + "/home/.local/share/ondrel"},
    };
    // HOME stays fixed for the whole loop, while each case's variables are scoped to its iteration
    // and restored before the next one. A nullopt value must mean the variable is absent, since
    // the all-nullopt case expects the HOME fallback.
    ScopedEnvironmentVariable home("HOME", base + "/home");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnvironmentVariable ondrelHome("ONDREL_HOME", c.ondrelHome);
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(Paths::dataDirectory(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
        EXPECT_EQ(Paths::documentsDirectory(), std::filesystem::path(c.expected) / "Documents");
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(c.expected) / "Documents"));
    }
}

TEST(Device, MachineIdentifierIsTheKernelsMachineName) {
    std::string machine = foundation::Device::machineIdentifier();
    EXPECT_FALSE(machine.empty());
#if defined(__x86_64__)
    EXPECT_EQ(machine, "x86_64");
#elif defined(__aarch64__)
    EXPECT_EQ(machine, "aarch64");
#endif
}

}  // namespace
