// Whole files of raw bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tavok {

// Whether the path is an ordinary file that can be opened for reading.
bool file_exists(const std::string& path);

// Reads as much of the file as fits, and returns how much that was, or nothing if it cannot be opened or read.
std::optional<size_t> read_file(const std::string& path, std::span<uint8_t> buffer);

// True only if every byte was written.
bool write_file(const std::string& path, std::span<const uint8_t> contents);

// The path of a directory's entry of that name, in whatever letter case it has there. The exact name comes first.
std::string find_in_any_case(const std::string& directory, const std::string& name);

}  // namespace tavok
