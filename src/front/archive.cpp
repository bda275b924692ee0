/*
 * Unpacks one member of a ZIP archive into a buffer the caller owns, and reports success only if
 * every step worked.
 */
#include "front/archive.h"

#include <unzip.h>

namespace tavok {
namespace {

constexpr int ignore_case = 2;

bool read_member(unzFile archive, const char* name, std::span<uint8_t> buffer) {
    unz_file_info info{};
    // The order is fixed: the later calls work on the member that the first one made current.
    return unzLocateFile(archive, name, ignore_case) == UNZ_OK &&
           unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
           info.uncompressed_size == buffer.size() &&  //
           unzOpenCurrentFile(archive) == UNZ_OK &&
           unzReadCurrentFile(archive, buffer.data(), buffer.size()) == std::ssize(buffer) &&
           unzCloseCurrentFile(archive) == UNZ_OK;  // checks the CRC
}

}  // namespace

bool read_zip_member(const std::string& zip_path, const char* member_name, std::span<uint8_t> buffer) {
    unzFile archive = unzOpen(zip_path.c_str());
    if (!archive) return false;
    // Kept in a variable so that the archive is closed after a failure too.
    const bool intact = read_member(archive, member_name, buffer);
    return unzClose(archive) == UNZ_OK && intact;
}

}  // namespace tavok
