// The PC's side: sound card, display, keyboard, joysticks and timer.
#pragma once

namespace tavok {

// Ends the program if the graphics mode cannot be set, or if the player chooses audio device 0. From then on,
// losing the display saves the DIP switches and ends it too.
void host_init();

void host_shutdown();

}  // namespace tavok
