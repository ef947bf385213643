#include "foundation/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/TemporaryDirectory.h"

namespace {

using foundation::FolderLock;
using State = FolderLock::State;
using testsupport::TemporaryDirectory;

// Another process that takes the lock on a folder and holds it until it is killed; killed and
// reaped when the object goes, whatever the test did.
class Holder {
  public:
    explicit Holder(const std::filesystem::path& folder) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            holdUntilKilled(folder, ready[1]);
        }
        ::close(ready[1]);
        char held = 'n';
        holds_ = pid_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~Holder() { kill(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool holds() const { return holds_; }

    // Ends the process with SIGKILL, which no handler sees; answers whether it died of it.
    bool kill() {
        if (pid_ <= 0) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        pid_t reaped = ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return reaped > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    // The other process: says on `ready` whether it holds the folder, then waits to be killed.
    [[noreturn]] static void holdUntilKilled(const std::filesystem::path& folder, int ready) {
        FolderLock lock(folder);
        char held = lock.state() == State::Held ? 'y' : 'n';
        if (::write(ready, &held, 1) != 1) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }

    pid_t pid_ = -1;
    bool holds_ = false;
};

TEST(FolderLockTest, OneHolderAtATimeAndTheNextOnceItIsReleased) {
    TemporaryDirectory folder;
    auto first = std::make_unique<FolderLock>(folder.path());
    ASSERT_EQ(first->state(), State::Held);
    {
        FolderLock second(folder.path());
        EXPECT_EQ(second.state(), State::HeldElsewhere);
        EXPECT_EQ(second.failure(), "");
    }
    // The refused claim closed its own descriptor only: the first still holds the folder.
    EXPECT_EQ(FolderLock(folder.path()).state(), State::HeldElsewhere);

    first.reset();
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / FolderLock::kFileName));
}

// Flows run side by side, each with a data folder of its own.
TEST(FolderLockTest, FoldersApartAreHeldApart) {
    TemporaryDirectory one;
    TemporaryDirectory other;
    FolderLock first(one.path());
    FolderLock second(other.path());
    EXPECT_EQ(first.state(), State::Held);
    EXPECT_EQ(second.state(), State::Held);
}

TEST(FolderLockTest, AnotherProcessHoldsTheFolderUntilItIsKilled) {
    TemporaryDirectory folder;
    Holder holder(folder.path());
    ASSERT_TRUE(holder.holds());
    EXPECT_EQ(FolderLock(folder.path()).state(), State::HeldElsewhere);

    ASSERT_TRUE(holder.kill());
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held);
}

TEST(FolderLockTest, AFolderThatCannotCarryTheLockSaysWhy) {
    TemporaryDirectory base;
    const auto missing = base.path() / "missing";
    const auto folderInPlace = base.path() / "folder";
    std::filesystem::create_directories(folderInPlace / FolderLock::kFileName);
    // A link planted where the lock file goes is not followed, so nothing is made elsewhere.
    const auto linkInPlace = base.path() / "link";
    std::filesystem::create_directory(linkInPlace);
    std::filesystem::create_symlink(base.path() / "elsewhere", linkInPlace / FolderLock::kFileName);
    struct Case {
        std::filesystem::path folder;
        const char* reason;
    };
    const Case cases[] = {
        {missing, "No such file or directory"},
        {folderInPlace, "Is a directory"},
        {linkInPlace, "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.filename().string());
        FolderLock lock(c.folder);
        EXPECT_EQ(lock.state(), State::Unavailable);
        EXPECT_NE(lock.failure().find((c.folder / FolderLock::kFileName).string()),
                  std::string::npos)
            << lock.failure();
        EXPECT_NE(lock.failure().find(c.reason), std::string::npos) << lock.failure();
    }
    EXPECT_FALSE(std::filesystem::exists(base.path() / "elsewhere"));
}

}  // namespace
