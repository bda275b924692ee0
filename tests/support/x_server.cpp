/*
 * Starts an Xvfb, points later X clients at it through DISPLAY, reads its screen from a file and
 * sends it keys with xdotool. The constructor must finish first, since keys need DISPLAY and
 * pictures need the server's file.
 */
#include "support/x_server.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "support/files.h"

namespace tavok {
namespace {

void xdotool(const std::string& action, const std::string& key) {
    process tool({"xdotool", action, key});
    if (tool.exit_status() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

}  // namespace

x_server::x_server(int screen_width, int screen_height)
    : width(screen_width),
      height(screen_height),
      server({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", ".", "-screen", "0",
              std::to_string(width) + 'x' + std::to_string(height) + "x24"}) {
    // Waits for the whole line, so that 12 is not read as 1.
    if (!eventually([&] { return server.output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start: " + server.errors());
    setenv("DISPLAY", (':' + std::to_string(std::stoi(server.output()))).c_str(), 1);
}

// The file ends with the pixels.
screenshot x_server::look() const {
    screenshot shot{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    const std::string file = contents_of("Xvfb_screen0");
    const size_t length = shot.pixels.size() * sizeof(uint32_t);
    // Skips a header of whatever size. In a file shorter than the pixels the subtraction wraps to
    // a huge index, and at() throws.
    std::memcpy(shot.pixels.data(), &file.at(file.size() - length), length);
    for (uint32_t& pixel : shot.pixels) pixel &= 0xFFFFFF;
    return shot;
}

void x_server::hold(const std::string& key) { xdotool("keydown", key); }
void x_server::release(const std::string& key) { xdotool("keyup", key); }

}  // namespace tavok
