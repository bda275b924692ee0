// The planes: the sky behind, and the clouds, mountains and shore that pass in front of it.
#include <cstdint>
#include <span>

#include "pictures.h"

namespace tavok::demo {
namespace {

// ---- Noise, from -1 to 1

double hash(int x, int y) {
    uint32_t bits = x * 0x2F6B1D35U + y * 0x7A3C94E7U + 0x51;
    for (int round = 0; round < 3; round++) bits = (bits ^ bits >> 15) * 0x6C8E9CF5U;
    return bits / 2147483648.0 - 1;
}

// Changes over `width` by `height` pixels, and repeats every `period`.
double noise(int x, int y, int width, int height, int period = plane_width) {
    const auto corner = [&](int i, int j) {
        return hash((x / width + i) % (period / width), (y / height + j) % (period / height) + 99 * width);
    };
    const double across = 1.0 * (x % width) / width, down = 1.0 * (y % height) / height;
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     down);
}

// How far x is to the right of `origin`, the shorter way round the plane.
double offset(int x, int origin) { return std::remainder(x - origin, int{plane_width}); }

// ---- Clouds

struct cloud {
    int x, y, reach, thickness;
};

// Long and flat, and lit from below. Gives 0 outside them, else from 0 at the top to 1 at the bottom.
double cloud_light(std::span<const cloud> clouds, int x, int y) {
    for (const cloud& c : clouds) {
        const double taper = 1 - std::pow(offset(x, c.x) / c.reach, 2);
        const double top = c.y - c.thickness * taper * (0.8 + 0.45 * noise(x, c.y, 16, 1) + 0.15 * noise(x, c.y, 4, 1));
        const double bottom = c.y + 1.4 * taper;
        if (taper > 0 && y > top && y <= bottom) return (y - top) / (bottom - top);
    }
    return 0;
}

// ---- The sky

constexpr int sun_x = 226, sun_y = 104, sun_radius = 19;

int night_sky(int x, int y) {
    constexpr std::array<cloud, 5> clouds{
        {{30, 47, 52, 6}, {70, 52, 44, 3}, {300, 41, 48, 6}, {336, 47, 56, 4}, {440, 51, 40, 5}}};
    const double level = 0.6 + 5.4 * std::pow(1.0 * y / glow_top, 1.3);
    if (const double light = cloud_light(clouds, x, y); light > 0)
        return shade(night, level + 0.6 + 2.4 * light * light);
    if (hash(x, y) > 0.988 + 0.00026 * y) return shade(night, 9.5 + 3 * hash(y, x));
    return blend(night, level, x, y);
}

int glowing_sky(int x, int y) {
    const double height = 1.0 * (y - glow_top) / (shore_top - glow_top), from_sun = std::hypot(x - sun_x, y - sun_y);
    const double far_ridge = 116 + 6 * noise(x, 3, 32, 1) + 2.5 * noise(x, 3, 8, 1);
    const double halo = std::max(0.0, 1 - std::hypot((x - sun_x) / 2.0, y - sun_y) / (sun_y - glow_top));
    if (y > far_ridge) return shade(glow, 4.6);
    if (from_sun < sun_radius) return blend(glow, 14 - (y - sun_y + 6) / 9.0, x, y);
    return blend(glow, std::min(10 * height + 8 * halo * halo, 11.0), x, y);
}

// ---- The land

int low_clouds(int x, int y) {
    constexpr std::array<cloud, 6> clouds{
        {{256, 79, 50, 4}, {302, 74, 46, 6}, {150, 78, 34, 3}, {10, 72, 48, 5}, {420, 80, 54, 5}, {384, 68, 36, 4}}};
    const double light = cloud_light(clouds, x, y);
    return light > 0 ? shade(night, 7.4 + (y - 68) / 12.0 + 2.8 * light * light) : 0;
}

// A peak's two faces meet in a crooked spine, and its foot is lost in mist.
constexpr double mist = 8;

int mountains(int x, int y) {
    struct peak {
        int x, y;
    };
    // clang-format off
    constexpr std::array<peak, 11> nearest_first{{{168, 110}, {66, 106}, {318, 108}, {404, 104}, {486, 108},
                                                  {132, 94}, {18, 91}, {356, 90}, {452, 93}, {92, 99}, {290, 102}}};
    // clang-format on
    for (const peak& p : nearest_first) {
        const double across = offset(x, p.x), crags = 2.2 * noise(x, p.x, 8, 1) + 0.8 * noise(x, p.x, 2, 1);
        if (y < p.y + 0.62 * std::abs(across) + crags * std::min(1.0, std::abs(across) / 6)) continue;
        const double depth = y - p.y, spine = depth * (0.15 + 0.45 * noise(p.x, y, 1, 4));
        const bool lit = across > spine, snow = y < 101 + 4 * noise(x, y, 2, 8);
        const double level = (lit ? 6.4 : 3.8) + (snow ? (lit ? 4.6 : 3.2) : 0);
        return blend(night, std::lerp(level, mist, std::pow(std::max(0.0, (y - 108.0) / (shore_top - 108)), 2)), x, y);
    }
    return y - shore_top + 7 > 6 * dither(x, y) ? shade(night, mist) : 0;
}

// Pines stand in groves, `seed` telling one row from another.
bool in_pines(int x, int y, int foot, int seed) {
    for (int trunk = x / 4 * 4 - 4; trunk <= x + 8; trunk += 4) {
        const int place = (trunk + plane_width) % plane_width;
        const double height = 6 + 6 * noise(place, seed, 32, 1) + 3 * hash(place, seed), below_tip = y - foot + height;
        if (height > 3 && std::abs(x - trunk) < below_tip * 0.36 + (y % 2 ? 0.1 : -0.2) && below_tip > 0) return true;
    }
    return y >= foot + noise(x, seed, 16, 1);
}

int shore(int x, int y) {
    if (in_pines(x, y, lake_top - 2, 1)) return shade(night, 0);
    if (in_pines(x, y, lake_top - 5, 2)) return shade(night, 4);
    return blend(night, mist - (y - shore_top) / 9.0, x, y);
}

}  // namespace

int sky(int x, int y) { return y < glow_top ? night_sky(x, y) : glowing_sky(x, y); }

int land(int x, int y) { return y < mountains_top ? low_clouds(x, y) : y < shore_top ? mountains(x, y) : shore(x, y); }

int storm_clouds(int x, int y) {
    constexpr int period = 128;
    return blend(night, 4 + 4 * noise(x, y, 32, 16, period) + 2 * noise(x, y, 8, 8, period), x, y);
}

}  // namespace tavok::demo
