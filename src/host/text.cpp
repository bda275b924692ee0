/*
 * Puts text on the picture with Allegro's global font, which install_font swaps for one built from
 * the program's own glyphs. Drawing uses whichever font is current. remove_font compares with the
 * pointer that install_font saved, so it must come afterwards.
 */
#include "host/text.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "host/bitmap.h"
#include "host/colors.h"
#include "host/display.h"
#include "host/font.h"
#include "vdp/render.h"

namespace tavok {
namespace {

FONT* allegro_font;

// Allegro makes a font from a sheet on which the glyphs stand apart in a frame of colour 255.
FONT* make_font() {
    // Neighbouring glyphs share one pixel of frame, and the 1 added to the sheet's width and
    // height closes it on the right and at the bottom.
    constexpr int frame_color = 255, cell = glyph_size + 1;
    const owned_bitmap sheet(create_bitmap_ex(8, glyph_count * cell + 1, cell + 1));
    if (!sheet) return nullptr;
    clear_to_color(sheet.get(), frame_color);
    for (int glyph = 0; glyph < glyph_count; glyph++)
        for (int y = 0; y < glyph_size; y++)
            for (int x = 0; x < glyph_size; x++)
                putpixel(sheet.get(), 1 + glyph * cell + x, 1 + y, glyph_pixel(glyph, x, y));
    return grab_font_from_bitmap(sheet.get());
}

}  // namespace

void install_font() {
    allegro_font = font;
    // If no font could be made, Allegro's stays, and remove_font finds nothing to destroy.
    if (FONT* const own = make_font()) font = own;
}

void remove_font() {
    if (font != allegro_font) destroy_font(font);
    font = allegro_font;
}

void draw_text_outlined(int x, int y, const char* format, ...) {
    std::array<char, 256> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    // The shifted copies go first, so that the text itself lies on top.
    const auto draw = [&](int right, int down, int pixel) {
        constexpr int transparent = -1;
        textout_ex(screen_buffer, font, text.data(), left_margin + x + right, y + down, pixel, transparent);
    };
    draw(1, 0, outline_color);
    draw(-1, 0, outline_color);
    draw(0, 1, outline_color);
    draw(0, -1, outline_color);
    draw(0, 0, text_color);
}

}  // namespace tavok
