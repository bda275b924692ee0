#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavok {

// Reads a member of a ZIP archive, named in any letter case. It must have exactly the buffer's size, and be intact.
bool read_zip_member(const std::string& zip_path, const char* member_name, std::span<uint8_t> buffer);

}  // namespace tavok
