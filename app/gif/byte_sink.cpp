/*
 * Writes bytes to a file through a POSIX descriptor that the sink owns from create until close or
 * destruction. Failures come back as text.
 */
#include "byte_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kovarex::gif {

FileSink::~FileSink() {
    // Drops the result of closing, so a caller who wants to hear of a late error calls close()
    // first.
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<FileSink> FileSink::create(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FileSink>(new FileSink(fd));
}

std::string FileSink::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return "the file is already closed";
    // The system may take fewer bytes than offered; the loop goes on with the rest.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return std::strerror(errno);
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return {};
}

std::string FileSink::close() {
    if (fd_ < 0) return "the file is already closed";
    const int result = ::close(fd_);
    // Cleared even after a failed close, so the destructor doesn't close the number again.
    fd_ = -1;
    return result == 0 ? std::string() : std::strerror(errno);
}

}  // namespace kovarex::gif
