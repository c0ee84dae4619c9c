#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kovarex::gif {

// Where the bytes of a GIF go: a file, or memory for a picture handed over
// whole (a browser download).
class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Returns what went wrong, empty on success.
    virtual std::string write(std::span<const std::uint8_t> bytes) = 0;
    // After the last bytes. Returns what went wrong, empty on success.
    virtual std::string close() { return {}; }
};

// A file created with the permissions the user's umask leaves of 0666, so that
// a GIF for slides can be shared like any other document.
class FileSink final : public ByteSink {
public:
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    // Empty with `error` set (the system's reason) when the file cannot be created.
    static std::unique_ptr<FileSink> create(const std::string& path, std::string& error);

    std::string write(std::span<const std::uint8_t> bytes) override;
    std::string close() override;

private:
    explicit FileSink(int fd) : fd_(fd) {}

    int fd_;  // -1 once closed
};

// Appends to a byte vector that the caller owns and keeps alive.
class MemorySink final : public ByteSink {
public:
    explicit MemorySink(std::vector<std::uint8_t>& bytes) : bytes_(&bytes) {}

    std::string write(std::span<const std::uint8_t> bytes) override {
        bytes_->insert(bytes_->end(), bytes.begin(), bytes.end());
        return {};
    }

private:
    std::vector<std::uint8_t>* bytes_;
};

}  // namespace kovarex::gif
