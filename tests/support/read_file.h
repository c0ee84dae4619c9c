#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kovarex::test {

// The whole file, byte for byte; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The same bytes, for decoders that take unsigned ones.
inline std::vector<unsigned char> readBytes(const std::filesystem::path& path) {
    const std::string bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

}  // namespace kovarex::test
