#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/process.h"

namespace tavok {

struct screenshot {
    int width, height;
    std::vector<uint32_t> pixels;  // 0xRRGGBB

    uint32_t at(int x, int y) const { return pixels.at(y * width + x); }
};

// An Xvfb of the test's own, which DISPLAY then names. It keeps its screen in the current directory. There is no
// window manager, so a window lies at the top left and gets the keys while the pointer, in the middle, is over it.
class x_server {
public:
    x_server(int screen_width, int screen_height);

    screenshot look() const;

    void signal(int number) const { server.signal(number); }

    // By X's name or keycode
    static void hold(const std::string& key);
    static void release(const std::string& key);

private:
    int width, height;
    process server;
};

}  // namespace tavok
