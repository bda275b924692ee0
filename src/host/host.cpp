#include "host/host.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "front/counters.h"
#include "front/options.h"
#include "host/audio.h"
#include "host/display.h"
#include "host/input.h"
#include "host/text.h"

namespace tavok {

void host_init() {
    if (sound_on) audio_open(sample_rate, sound_card);

    if (!open_display()) {
        std::printf("Error setting graphics mode (%dx%d %dbpp).\nAllegro says: `%s'\n", screen_width, screen_height,
                    color_depth, allegro_error);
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
