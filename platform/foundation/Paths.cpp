/*
 * Chooses the data directory from the environment on each call, falling back to the user's home,
 * then creates the chosen folder. A creation failure is only logged, and the path is returned
 * anyway.
 */
#include "foundation/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "foundation/Log.h"

namespace foundation {

namespace {

// An environment variable that is set to something; an empty value counts as unset.
std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty value yields an empty path, which the callers test with empty(), so it behaves like
    // an unset variable.
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path homeDirectory() {
    std::filesystem::path home = environmentPath("HOME");
    if (!home.empty()) {
        return home;
    }
    // With HOME unset or empty, the password database entry for the real user id supplies the home
    // directory.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    Log::write("Paths: no home directory known; using the current directory");
    return std::filesystem::current_path();
}

std::filesystem::path chooseDataDirectory() {
    if (auto home = environmentPath("ONDREL_HOME"); !home.empty()) {
        return home;
    }
    // A relative XDG_DATA_HOME is invalid and is ignored, as the base-directory rules ask.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / "ondrel";
    }
    return homeDirectory() / ".local" / "share" / "ondrel";
}

std::filesystem::path created(std::filesystem::path directory) {
    std::error_code error;
    // The error_code overload reports a failure instead of throwing; a directory that already
    // exists is not an error.
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::write("Paths: cannot create " + directory.string() + ": " + error.message());
    }
    return directory;
}

}  // namespace

std::filesystem::path Paths::dataDirectory() {
    return created(chooseDataDirectory());
}

std::filesystem::path Paths::documentsDirectory() {
    return created(chooseDataDirectory() / "Documents");
}

}  // namespace foundation
