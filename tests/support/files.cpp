/*
 * Gives tests a temporary working directory and short ways to read and write files and zip
 * archives in it.
 */
#include "support/files.h"

#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tavok {

namespace fs = std::filesystem;

scratch_directory::scratch_directory() : previous(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "tavok-XXXXXX";
    // mkdtemp replaces the X's in name itself, so name holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
    fs::current_path(path);
}

scratch_directory::~scratch_directory() {
    std::error_code ignored;
    // The directory is left before it is removed. The error codes keep both calls from throwing
    // out of a destructor.
    fs::current_path(previous, ignored);
    fs::remove_all(path, ignored);
}

std::string contents_of(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void make_file(const fs::path& file, const std::string& contents) {
    // A bare file name has an empty parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

void make_zip(const fs::path& file, const std::map<std::string, std::string>& members, bool deflate) {
    // Makes the missing directories, which zipOpen would not do.
    make_file(file, "");
    zipFile archive = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : members) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                            deflate ? Z_BEST_SPEED : 0);
        zipWriteInFileInZip(archive, contents.data(), contents.size());
        zipCloseFileInZip(archive);
    }
    // Writes the central directory, without which the archive cannot be read.
    zipClose(archive, nullptr);
}

}  // namespace tavok
