// The FM tune, and the effects of the other two chips. Each of the play functions is called once a frame.
#pragma once

#include "hardware.h"

// The tune starts afresh after a storm.
void play_music(bool storm);

// `pressed` has the bits of player_port that have just gone down.
void play_effects(uint8_t pressed, bool storm);
