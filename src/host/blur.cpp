#include "host/blur.h"

#include "common/bytes.h"

namespace tavok {

void blur_rgb565(uint8_t* pixels, int width, int height, int skip) {
    // Green moves to the upper half, which leaves each component room for a carry.
    constexpr uint32_t components = 0x07E0F81F;
    for (int y = 0; y < height; y++, pixels += skip) {
        uint32_t previous = 0;
        for (int x = 0; x < width; x++, pixels += sizeof(uint16_t)) {
            const uint32_t pixel = load<uint16_t>(pixels), spread = (pixel | pixel << 16) & components;
            const uint32_t average = (spread + previous) >> 1 & components;
            store<uint16_t>(pixels, average | average >> 16);
            previous = spread;
        }
    }
}

}  // namespace tavok
