// Files for tests to work on.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tavok {

// A new, empty directory that is the current one for as long as this lives.
class scratch_directory {
public:
    scratch_directory();
    ~scratch_directory();
    scratch_directory(const scratch_directory&) = delete;

private:
    std::filesystem::path previous, path;
};

// Empty if there is no such file.
std::string contents_of(const std::filesystem::path& file);

// Both make the directories that are missing.
void make_file(const std::filesystem::path& file, const std::string& contents);
void make_zip(const std::filesystem::path& file, const std::map<std::string, std::string>& members,
              bool deflate = true);

}  // namespace tavok
