#include "byte_sink.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace kovarex::gif {

namespace {

// Beyond this many links in a row the name is taken as it is, and the system
// says what it makes of it.
constexpr int kMostLinksFollowed = 40;
// A temporary name adds a dot and a suffix to the file's; a long name is cut
// first, so that the folder takes the temporary file wherever it takes the file.
constexpr size_t kMostNameBytesKept = 200;
constexpr int kTemporaryNameAttempts = 100;

// What a symbolic link points to, followed to the end.
std::filesystem::path followLinks(std::filesystem::path path) {
    std::error_code error;
    for (int i = 0; i < kMostLinksFollowed && std::filesystem::is_symlink(path, error); ++i) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// A name no other file has yet, beside `target`, in its folder.
std::string temporaryNameFor(const std::filesystem::path& target, int attempt) {
    static std::atomic<unsigned> counter = 0;
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    const unsigned long long mixed = now ^ (static_cast<unsigned long long>(::getpid()) << 32) ^
                                     (static_cast<unsigned long long>(counter++) << 16) ^ static_cast<unsigned>(attempt);
    const std::string name = target.filename().string().substr(0, kMostNameBytesKept);
    return (target.parent_path() / ("." + name + "." + std::to_string(mixed % 1'000'000'007ULL) + ".part")).string();
}

std::string writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return systemReason(errno);
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return {};
}

}  // namespace

std::string systemReason(int error) {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return english != locale_t{} ? ::strerror_l(error, english) : std::strerror(error);
}

FileSink::~FileSink() { discard(); }

void FileSink::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

std::unique_ptr<FileSink> FileSink::create(const std::string& path, std::string& error) {
    const std::filesystem::path target = followLinks(path);
    const std::string name = target.string();
    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = systemReason(EISDIR);
        return nullptr;
    }
    // A write-protected file stays protected, although its folder would take a
    // new file in its place.
    if (exists && ::access(name.c_str(), W_OK) != 0) {
        error = systemReason(errno);
        return nullptr;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            error = systemReason(errno);
            return nullptr;
        }
        return std::unique_ptr<FileSink>(new FileSink(fd, name, {}));
    }
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string temporary = temporaryNameFor(target, attempt);
        // Until it takes the old file's permissions, nobody else reads the new one.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = systemReason(errno);
            return nullptr;
        }
        std::unique_ptr<FileSink> sink(new FileSink(fd, name, std::move(temporary)));
        if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            error = systemReason(errno);
            return nullptr;
        }
        return sink;
    }
    error = systemReason(EEXIST);
    return nullptr;
}

std::string FileSink::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return "the file is already closed";
    std::string error = writeAll(fd_, bytes);
    if (!error.empty()) discard();
    return error;
}

std::string FileSink::close() {
    if (fd_ < 0) return "the file is already closed";
    if (!temporary_.empty() && ::fsync(fd_) != 0) {
        const int error = errno;
        discard();
        return systemReason(error);
    }
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (closed != 0) {
        discard();
        return systemReason(closeError);
    }
    if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        discard();
        return systemReason(error);
    }
    temporary_.clear();
    return {};
}

std::string writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string error;
    const std::unique_ptr<FileSink> file = FileSink::create(path, error);
    if (!file) return error;
    error = file->write(bytes);
    return error.empty() ? file->close() : error;
}

}  // namespace kovarex::gif
