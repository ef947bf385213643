/*
 * Implements TemporaryHome. The constructor creates a unique temporary folder, remembers any
 * existing ONDREL_HOME, points the variable at the folder, and then resets the standard user
 * defaults so they are read from there. The destructor restores the variable, resets the defaults
 * again and removes the folder.
 */
#include "CommonTestSupport.h"

#include <cstdlib>
#include <string>

#include "foundation/UserDefaults.h"

namespace common_test {

TemporaryHome::TemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "common-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it gets the mutable buffer of a
    // std::string. On failure the test is marked failed, but construction continues.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
    path_ = pattern;
    if (const char* current = std::getenv("ONDREL_HOME")) {
        previous_ = current;
    }
    setenv("ONDREL_HOME", path_.c_str(), 1);
    foundation::UserDefaults::resetStandardForTesting();
}

TemporaryHome::~TemporaryHome() {
    // Restores the old value if there was one and otherwise removes the variable, so an unset
    // variable stays unset.
    if (previous_) {
        setenv("ONDREL_HOME", previous_->c_str(), 1);
    } else {
        unsetenv("ONDREL_HOME");
    }
    // Defaults are reset after the variable is restored, so the next read uses the outer home.
    // Errors from removing the folder are ignored.
    foundation::UserDefaults::resetStandardForTesting();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace common_test
