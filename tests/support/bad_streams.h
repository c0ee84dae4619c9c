#pragma once

// The ways a file's bytes fail to reach the disk, for the tests that a failed
// write leaves the old file as it was: a file-size limit, a folder that takes
// no new file, and what stands in a folder afterwards.
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

namespace kovarex::test {

// The limit `ulimit -f 20` sets: a write past it fails with EFBIG, the signal
// it would otherwise bring ignored, as a shell script's trap does. For a child
// process, or restored by the caller.
inline void limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The capabilities that let root write where the permissions say no.
constexpr int kFileOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// While it lives, the calling thread (and the threads it starts) obeys the
// permissions of files and folders even as root; without those capabilities
// it changes nothing.
class FileOverridesDropped {
public:
    FileOverridesDropped() {
        ::syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        for (const int capability : kFileOverrides) dropped[capability / 32].effective &= ~(1u << (capability % 32));
        ::syscall(SYS_capset, &header_, dropped);
    }
    ~FileOverridesDropped() { ::syscall(SYS_capset, &header_, saved_); }
    FileOverridesDropped(const FileOverridesDropped&) = delete;
    FileOverridesDropped& operator=(const FileOverridesDropped&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// For a child process about to start a program: root gets those capabilities
// back at exec unless they leave the bounding set.
inline void dropFileOverridesForGood() {
    for (const int capability : kFileOverrides) ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}

// The names in a folder.
inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace kovarex::test
