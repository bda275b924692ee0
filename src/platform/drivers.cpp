/*
 * Turns driver options into Allegro's autodetection modes, so a particular video id decides only
 * between window and full screen.
 */
#include "platform/drivers.h"

#include <allegro.h>

#include "front/options.h"

namespace tavok {

int host_video_driver(int video_id) {
    return video_id == video_auto || video_id == video_safe ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN;
}

int host_joystick_driver(int joystick_id) { return joystick_id == joystick_none ? JOY_TYPE_NONE : JOY_TYPE_AUTODETECT; }

}  // namespace tavok
