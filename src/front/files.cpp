/*
 * Reads and writes whole files through buffers the caller owns, and looks names up without regard
 * to letter case. Reading goes through one opening routine that hands back an owning handle or
 * null, while writing uses a bare descriptor that is closed by hand.
 */
#include "front/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/names.h"

namespace tavok {
namespace {

namespace fs = std::filesystem;

struct close_file {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using file_handle = std::unique_ptr<std::FILE, close_file>;

// Anything but an ordinary file could keep the program waiting for ever.
file_handle open_for_reading(const std::string& path) {
    // A path that cannot be examined counts as no regular file, so the error itself is not needed.
    std::error_code ignored;
    return file_handle(fs::is_regular_file(path, ignored) ? std::fopen(path.c_str(), "rb") : nullptr);
}

}  // namespace

bool file_exists(const std::string& path) { return open_for_reading(path) != nullptr; }

std::optional<size_t> read_file(const std::string& path, std::span<uint8_t> buffer) {
    const file_handle file = open_for_reading(path);
    if (!file) return std::nullopt;
    const size_t length = std::fread(buffer.data(), 1, buffer.size(), file.get());
    // A short count alone may just be the end of the file.
    if (std::ferror(file.get())) return std::nullopt;
    return length;
}

bool write_file(const std::string& path, std::span<const uint8_t> contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0666);  // a pipe fails, not waits
    if (file < 0) return false;
    const bool whole = write(file, contents.data(), contents.size()) == std::ssize(contents);
    // The close comes first in the test, so that it happens after a short write too.
    return close(file) == 0 && whole;
}

std::string find_in_any_case(const std::string& directory, const std::string& name) {
    std::string exact = directory + '/' + name;
    std::error_code error;
    if (fs::exists(exact, error)) return exact;
    for (fs::directory_iterator entry(directory + '/', error), end; !error && entry != end; entry.increment(error))
        if (same_name(entry->path().filename().native(), name)) return entry->path();
    // Without a match the caller still gets a path, to try and to name in its message.
    return exact;
}

}  // namespace tavok
