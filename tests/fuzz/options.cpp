// Any bytes as a tavok.cfg in the current directory and, a line to an argument, as the command line.
#include "front/options.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "support/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavok;
    const std::string path = "tavok.cfg", text(data, data + size);
    make_file(path, text);

    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    std::vector<const char*> command_line(lines.size());
    for (size_t n = 0; n < lines.size(); n++) command_line[n] = lines[n].c_str();

    load_config(path.c_str(), command_line);
    if (frame_skip == 0 || (scale_on && scanlines_on) || (blur_on && color_depth == 8)) std::abort();
    return 0;
}
