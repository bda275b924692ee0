// The way from the renderer's lines to the screen.
#pragma once

struct BITMAP;

namespace tavok {

// What the renderer draws into, margins and all. Below its 224 lines are 16 more in outline_color, which complete a
// picture in 240-line mode.
inline BITMAP* screen_buffer;

// Starts Allegro, sets the graphics mode and points the renderer at screen_buffer. On failure allegro_error says why.
bool open_display();
void close_display();

// Shows the frame, and waits for the retrace and the throttle if they are on and sound is not setting the pace.
void update_screen();

}  // namespace tavok
