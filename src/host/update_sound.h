#pragma once

namespace tavok {

// Renders and streams one frame of sound, if sound output is on.
void update_sound();

// Whether update_sound is holding the emulation to real time.
bool paced_by_sound();

}  // namespace tavok
