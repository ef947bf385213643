/*
 * The injector sits in a function-local static slot shared by allows and setInjectorForTesting. It
 * starts empty, so every step goes ahead until a test installs one.
 */
#include "foundation/FileFaults.h"

#include <cerrno>
#include <utility>

namespace foundation {

namespace {

FileFaults::Injector& installedInjector() {
    static FileFaults::Injector slot;
    return slot;
}

}  // namespace

bool FileFaults::allows(Step step, const std::filesystem::path& path) {
    const Injector& inject = installedInjector();
    if (!inject) {
        return true;
    }
    int error = inject(step, path);
    if (error != 0) {
        // The injected errno makes the refusal look to callers like a failed system call.
        errno = error;
        return false;
    }
    return true;
}

void FileFaults::setInjectorForTesting(Injector injector) {
    installedInjector() = std::move(injector);
}

}  // namespace foundation
