// The options name the drivers of a DOS machine. These give the Allegro drivers that stand in for them.
#pragma once

namespace tavok {

// A window for "auto" and "safe", the full screen for any video hardware.
int host_video_driver(int video_id);

// Whatever joysticks are found, for any name but "none".
int host_joystick_driver(int joystick_id);

}  // namespace tavok
