#pragma once

#include <cstdint>

namespace tavok {

// Averages each 16-bit pixel with its left neighbour, the first of a row with black. `skip` is the number of bytes
// from the end of one row to the start of the next.
void blur_rgb565(uint8_t* pixels, int width, int height, int skip);

}  // namespace tavok
