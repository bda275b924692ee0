// Any bytes as a ZIP archive, written to the current directory.
#include "front/archive.h"

#include <vector>

#include "support/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavok;
    const std::string path = "set.zip";
    make_file(path, {data, data + size});

    std::vector<uint8_t> buffer(256);
    for (const char* member : {"first.bin", "second.bin"}) read_zip_member(path, member, buffer);
    return 0;
}
