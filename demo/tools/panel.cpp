// The panel in the window: a row of lamps, a row that names each, and a row that names each group.
#include <string_view>

#include "pictures.h"

namespace tavok::demo {
namespace {

constexpr int background = night.first, edge = night.first + 4, caption = night.first + 9, label = night.first + 11;

struct group {
    int column;
    std::string_view lamps, name;
};

constexpr std::array<group, 4> groups{{
    {dip_a_column, "12345678", "DIP A"},
    {dip_b_column, "12345678", "DIP B"},
    {player_column, "UDLR123", "PLAYER"},
    {system_column, "123456", "SYSTEM"},
}};

// A glyph is 3 x 5 pixels, an octal digit to each row.
constexpr std::string_view alphabet = " 12345678ABDEILMPRSTUY";
// The leading 0 makes each number octal: 026227 is the rows 2, 6, 2, 2, 7 of the digit 1. The
// order follows the alphabet, and a character that is not in it makes at() throw.
constexpr std::array<int, alphabet.size()> glyphs{
    0,      026227, 061247, 061216, 055711, 074616, 034757, 071222, 075757, 025755, 065656,
    065556, 074647, 072227, 044447, 057755, 065644, 065655, 034216, 072222, 055557, 055222,
};

bool in_text(std::string_view text, int pitch, int x, int y) {
    if (x < 0 || x >= pitch * std::ssize(text) || x % pitch >= 3 || y < 0 || y >= 5) return false;
    // Bit 14 is the top left pixel. At x 0, y 1 the bit is 11, which is set for the digit 1.
    return glyphs.at(alphabet.find(text[x / pitch])) >> (14 - 3 * y - x % pitch) & 1;
}

}  // namespace

int panel(int x, int y) {
    for (const group& g : groups) {
        const int left = 8 * g.column, width = 8 * std::ssize(g.lamps), name_width = 4 * std::ssize(g.name);
        const int name_left = left + (width - name_width) / 2;
        if (in_text(g.lamps, 8, x - left - 2, y - 10)) return label;
        if (in_text(g.name, 4, x - name_left, y - 17)) return caption;
        // The line runs through the middle row of the name and stops three pixels short of it on
        // either side. On the right, one of the three is the blank column that ends the last
        // glyph.
        const bool beside_name = x < name_left - 3 || x > name_left + name_width + 1;
        if (y == 19 && x > left && x < left + width - 2 && beside_name) return edge;
    }
    return background;
}

int panel_pieces(int x, int y) {
    const int tile = panel_tile + x / 8;
    if (y == 0) return edge;
    // A lamp is a disc around (3, 5): a pixel 2 across and 1 down is 2.24 away and belongs to it,
    // while 2 across and 2 down is 2.83 away and does not.
    if (tile == panel_tile || std::hypot(x % 8 - 3, y - 5) > 2.5) return background;
    return tile == lamp_on_tile ? lamp_on : lamp_off;
}

}  // namespace tavok::demo
