#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kovarex::gif {

// The system's reason for `error` (an errno value) in English, whatever the
// locale: the messages around it are English too.
std::string systemReason(int error);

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

// A file that appears whole or not at all. The bytes go to a temporary file
// beside it, which close() flushes to the disk and renames over the file; until
// then, and whenever a write or close fails, the file keeps what it held, and a
// sink dropped or failed removes its temporary file. A new file gets the
// permissions the user's umask leaves of 0666, so that a GIF for slides can be
// shared like any other document; a file written over keeps its own. A name
// that is a symbolic link writes the file it points to, and one that names a
// device or a pipe (where there is nothing to keep) is written directly.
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
    FileSink(int fd, std::string target, std::string temporary)
        : fd_(fd), target_(std::move(target)), temporary_(std::move(temporary)) {}

    // Closes the descriptor and removes the temporary file.
    void discard();

    int fd_;                 // -1 once closed
    std::string target_;     // the file the bytes are for
    std::string temporary_;  // where they go meanwhile; empty when written directly
};

// Writes `bytes` as the whole of the file at `path`, as FileSink does. Returns
// what went wrong, empty on success.
std::string writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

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
