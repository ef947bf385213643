/*
 * Installs fault injectors in the file layer for as long as an object lives, and lists the
 * temporary files that interrupted writes leave behind. Each injector is handed every file step
 * with its path and answers an errno to refuse it, or 0 to let it go ahead. Each destructor
 * installs an empty injector, clearing the one shared slot.
 */
#include "support/DiskFaults.h"

#include <cerrno>
#include <regex>

namespace testsupport {

using foundation::FileFaults;

StoppingDisk::StoppingDisk(int steps) : steps_(steps) {
    FileFaults::setInjectorForTesting([this](FileFaults::Step, const std::filesystem::path&) {
        // Every step asked counts, refused or not: with steps 2, the first two answers are 0 and
        // the third and each later one is EIO.
        return ++asked_ > steps_ ? EIO : 0;
    });
}

StoppingDisk::~StoppingDisk() {
    FileFaults::setInjectorForTesting({});
}

FullDisk::FullDisk(Chooser full) {
    FileFaults::setInjectorForTesting(
        [full = std::move(full)](FileFaults::Step step, const std::filesystem::path& path) {
            bool takesRoom = step == FileFaults::Step::Create || step == FileFaults::Step::Write;
            // A temporary file is chosen by the file it is written for.
            auto target = path.parent_path() / path.stem();
            // For "orders.json.a1B2c3" the target is "orders.json" in the same folder, so a
            // chooser that names the final file also refuses its temporary.
            return takesRoom && (full(path) || full(target)) ? ENOSPC : 0;
        });
}

FullDisk::~FullDisk() {
    FileFaults::setInjectorForTesting({});
}

std::set<std::string> temporaryFilesUnder(const std::filesystem::path& folder) {
    static const std::regex temporary(R"(.*\.[A-Za-z0-9]{6})");
    std::set<std::string> found;
    std::error_code error;
    // An error, such as a missing folder, ends the walk and keeps what was found so far; the names
    // are relative to the folder.
    for (std::filesystem::recursive_directory_iterator entries(folder, error), end;
         !error && entries != end; entries.increment(error)) {
        std::string name = entries->path().filename().string();
        if (entries->is_regular_file() && std::regex_match(name, temporary)) {
            found.insert(entries->path().lexically_relative(folder).string());
        }
    }
    return found;
}

}  // namespace testsupport
