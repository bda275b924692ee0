// What both tools do with their result.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tavok::demo {

using bytes = std::vector<uint8_t>;

inline void put_word(bytes& memory, size_t address, unsigned word) {
    memory.at(address) = word >> 8;
    memory.at(address + 1) = word & 0xFF;
}

// Writes what `make` returns to the file that the command line names. Returns the exit status.
inline int write_output(int argc, char** argv, bytes (*make)()) {
    try {
        if (argc != 2) throw std::runtime_error("name the file to write");
        const bytes contents = make();
        std::ofstream file;
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(argv[1], std::ios::binary);
        file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
        file.close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tavok::demo
