// The sprites.
#include "pictures.h"

namespace tavok::demo {
namespace {

// Works out the colour of each pixel of the sprite pictures from its coordinates, with 0 where
// nothing is drawn. The title comes from the distance to a set of pen strokes, and the other
// figures from boxes, ellipses and angles. Within a function the first test that matches wins, so
// the order of the tests decides what lies on top. The flock and the balls have their variants
// side by side, 32 pixels apart.
struct stroke {
    double x0, y0, x1, y1;
};

double distance_to(const stroke& s, double x, double y) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    // The clamp keeps the nearest point on the stroke, which rounds its ends. A stroke of no
    // length would divide by zero.
    const double along = std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - s.x0 - along * dx, y - s.y0 - along * dy);
}

// How far outside the letters a point is. They are drawn with a round pen, in straight lines and circles.
double outside_letters(double x, double y) {
    constexpr double top = 22, base = 50, middle = (top + base) / 2, radius = (base - top) / 2, pen = 4.3;
    constexpr std::array<stroke, 9> strokes{{
        {27, 10, 27, base - 10},  // t
        {19, top, 38, top},
        {37, base, 39, base},
        {81, top, 81, base},   // a
        {96, top, 109, base},  // v
        {109, base, 122, top},
        {181, 6, 181, base},  // k
        {203, top, 183, middle + 3},
        {191, middle - 1, 205, base},
    }};
    const auto to_circle = [&](double cx, double cy, double r) { return std::abs(std::hypot(x - cx, y - cy) - r); };

    double nearest = std::min(to_circle(67, middle, radius), to_circle(149, middle, radius));  // a and o
    // Only the lower left quarter of the circle counts; it joins the stem at (27, 40) to the short
    // stroke at (37, 50).
    if (x <= 37 && y >= base - 10) nearest = std::min(nearest, to_circle(37, base - 10, 10));  // the foot of the t
    for (const stroke& s : strokes) nearest = std::min(nearest, distance_to(s, x, y));
    // Negative inside the letters, down to -4.3 along the middle of a stroke.
    return nearest - pen;
}

bool in_box(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// Pointed at the tail, with the sun on its nose.
int envelope(int x, int y) {
    const double along = (x - 33.0) / 29;
    if (std::abs(along) >= 1) return 0;
    // Half the height at this x, a little more towards the nose. `across` then runs from -1 at the
    // top to 1 at the bottom.
    const double girth = 10.4 * std::sqrt(1 - along * along) * (1 + 0.16 * along), across = (y - 11) / girth;
    if (std::abs(across) >= 1) return 0;
    const double light = 0.5 + 0.24 * along - 0.36 * across + 0.2 * std::sqrt(1 - across * across);
    if (across > 0.02 && across < 0.36) return shade(trim, 4.4 * light - 1);
    // A rib every 8 pixels, bowed towards the nearer end by up to 6 on the axis, which makes the
    // hull look round.
    const bool rib = static_cast<int>(x - 6 * along * std::sqrt(1 - across * across) + 8) % 8 == 0;
    return shade(hull, 8.4 * light - rib);
}

}  // namespace

int title(int x, int y) {
    const double outside = outside_letters(x, y);
    // The shadow is the same lettering, moved 2 right and 3 down.
    if (outside > 1.3) return outside_letters(x - 2, y - 3) < 1 ? shadow : 0;
    // Positive where the point above is further out, so upper edges are lightened and lower ones
    // darkened, within 1.6 of the edge.
    const double facing_up = outside_letters(x, y - 1) - outside, bevel = outside > -1.6 ? 2.2 * facing_up : 0;
    const double face = 12.6 - std::max(0, y - 14) * 0.15 + bevel;
    return outside > -0.5 ? shade(gold, face * (0.7 - outside) / 1.2) : blend(gold, face, x, y);
}

int craft(int x, int y) {
    // Comes before the envelope, which would otherwise cover x 61.
    if (in_box(x, y, 61, 10, 62, 11)) return beacon;
    if (const int color = envelope(x, y)) return color;

    const int from_axis = std::abs(y - 11);
    if (from_axis <= 10 && x >= 4 - from_axis / 3 && x <= 21 - 1.3 * from_axis) return shade(trim, y < 11 ? 2 : 0.6);
    // Every third column fails this test and falls through to the cabin wall.
    if (in_box(x, y, 30, 24, 42, 25) && x % 3 != 2) return cabin_light;
    if (in_box(x, y, 27, 23, 44, 26) || in_box(x, y, 29, 27, 42, 27)) return shade(hull, y == 23 ? 1 : 0);
    if (in_box(x, y, 30, 20, 42, 22) && x % 6 == 0) return shade(hull, 0);
    return in_box(x, y, 25, 22, 25, 27) ? shade(hull, 5) : 0;
}

// A cone from the top left, which thins out.
int beam(int x, int y) {
    // The angle is measured from straight down. draw_dusk puts this picture at (36, 27) from the
    // craft, so the cone's tip lies at (40, 25), in the cabin.
    const double reach = std::hypot(x - 4, y + 2), off_axis = std::abs(std::atan2(x - 4, y + 2) - 0.6);
    return off_axis < 0.2 && dither(x, y) < 1.25 - reach / 52 ? highlight : 0;
}

int craft_shadow(int x, int y) {
    // Shifts odd and even lines apart, to break up the ellipse's edge.
    const double ripple = y % 2 ? 3 : -2;
    return std::hypot((x - 32 + ripple) / 27, (y - 4) / 3.6) < 1 ? shadow : 0;
}

int flock(int x, int y) {
    constexpr std::array<std::array<int, 2>, 4> birds{{{5, 14}, {15, 7}, {18, 20}, {27, 13}}};
    constexpr std::array<double, flock_poses> wing_slopes{0.9, 0.35, -0.4, 0.35};
    for (size_t n = 0; n < birds.size(); n++) {
        const int span = std::abs(x % 32 - birds[n][0]);
        // Adding n puts the birds in different poses. With slope 0.9 the wing rises 1 pixel at
        // span 1 and 2 from there on.
        const double lift = wing_slopes[(x / 32 + n) % flock_poses] * std::min(span, 2);
        if (span <= 3 && y == birds[n][1] - std::lround(lift)) return shade(hull, 0);
    }
    return 0;
}

// Two of gold, one of shadow and one of light.
int balls(int x, int y) {
    const double u = x % 32 - 15.5, v = y - 15.5;
    if (std::hypot(u, v) > 16) return 0;
    const int kind = x / 32;
    if (kind % 2 == 1) return kind == 1 ? shadow : highlight;
    return blend(gold, 13 - kind - std::hypot(u + 5, v + 6) / 2.2, x, y);
}

}  // namespace tavok::demo
