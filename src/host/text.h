// Text on the picture.
#pragma once

namespace tavok {

// Makes the program's own font Allegro's, and back.
void install_font();
void remove_font();

// Draws into screen_buffer, at a position in the picture.
[[gnu::format(printf, 3, 4)]] void draw_text_outlined(int x, int y, const char* format, ...);

}  // namespace tavok
