// The host's 256 colours: the board's or a fixed set, with the last two kept for text.
#pragma once

namespace tavok {

// Pixel values. The outline colour is also that of everything around the picture.
inline int text_color, outline_color;

// Chooses the text colours and loads the fixed palette. Call once the graphics mode is set.
void start_colors();

void load_fixed_palette();

// Follows palette RAM, if palette_dynamic is set.
void update_palette();

// At 16 bits a line gets its colours as it is rendered, so they have to be right before the frame.
void update_color16_table();

}  // namespace tavok
