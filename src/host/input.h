#pragma once

namespace tavok {

// From here on ESC, END, the window's close button and Ctrl-C set quit_flag.
void install_input();

// Turns the keyboard and the joysticks into the board's inputs, and carries out the hotkeys. Call before each frame.
void poll_input();

}  // namespace tavok
