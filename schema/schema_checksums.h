#pragma once

#include <span>

namespace schema {

// A schema file as the build found it: its name and the SHA-256 of its bytes in hex.
struct FileChecksum {
    const char* name;
    const char* checksum;
};

// The files carried in the program, in file-name order, with their checksums: what a
// database records of each file it holds.
std::span<const FileChecksum> builtChecksums();

} // namespace schema
