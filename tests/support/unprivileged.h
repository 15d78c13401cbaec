#pragma once
// Runs part of a test as an unprivileged user, as most people run the program. Root reads and
// writes any file whatever its mode, so a case about modes proves nothing as root, and CI runs
// as root: there the part runs in a forked child that first drops to "nobody". Its EXPECTs print
// as usual; the parent sees only whether any failed.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace test_support {

// False when no unprivileged user exists to run as, or when that user cannot reach `owned` (a
// $TMPDIR inside a private folder); the caller then skips the case with GTEST_SKIP(). Otherwise
// `body` has run, in a child when the tests run as root, and `owned` (with everything below) was
// given to that user first.
inline bool RunUnprivileged(const std::vector<std::filesystem::path>& owned,
                            const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return true;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
        return false;
    }
    // The child's status when it cannot reach the folders it was given.
    constexpr int kUnreachable = 77;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    for (const std::filesystem::path& top : owned) {
        ::lchown(top.c_str(), uid, gid);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            ::lchown(entry.path().c_str(), uid, gid);
        }
    }
    // Flushed either side of the fork, so that the child neither repeats the parent's output nor
    // loses its own failures to _Exit.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0) {
            std::_Exit(2);
        }
        for (const std::filesystem::path& top : owned) {
            if (::access(top.c_str(), X_OK) != 0) {
                std::_Exit(kUnreachable);
            }
        }
        body();
        std::fflush(stdout);
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUnreachable) {
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as " << nobody->pw_name << " failed (status " << status << ")";
    return true;
}

}  // namespace test_support
