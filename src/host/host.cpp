/*
 * Starts and stops the parts of the host in order. Sound comes first, because choosing a device
 * uses the console. The display, which starts Allegro, must come before the font, the input and
 * the timer. If sound fails, the program goes on without it.
 */
#include "host/host.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "front/counters.h"
#include "front/loader.h"
#include "front/options.h"
#include "host/audio.h"
#include "host/display.h"
#include "host/input.h"
#include "host/text.h"
#include "platform/desktop.h"

namespace tavok {
namespace {

// Allegro cannot be shut down without its display, so this skips everything that exit would run.
void end_without_display() {
    static std::once_flag once;
    // Should a second thread report the loss too, it waits here until the process is gone.
    std::call_once(once, [] {
        save_dip_switches();
        std::fprintf(stderr, "Lost the connection to the display\n");
        std::_Exit(EXIT_FAILURE);
    });
}

}  // namespace

void host_init() {
    if (sound_on) audio_open(sample_rate, sound_card);

    on_display_lost(end_without_display);
    if (!open_display()) {
        std::printf("Error setting graphics mode (%dx%d %dbpp).\nAllegro says: `%s'\n", screen_width, screen_height,
                    color_depth, allegro_error);
        // Does nothing if no sound was opened.
        audio_close();
        std::exit(EXIT_FAILURE);
    }
    install_font();
    install_input();
    install_int_ex(timer_tick, BPS_TO_TIMER(ticks_per_second));
}

void host_shutdown() {
    audio_close();
    remove_int(timer_tick);
    remove_font();
    close_display();
}

}  // namespace tavok
