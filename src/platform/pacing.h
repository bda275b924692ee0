// Decides when the sound kit's frames are due, and keeps the card's queue short but never empty.
//
// A sound server takes its frames in gulps, of anything up to 50 ms, so the queue is no use as a clock. Frames fall due
// evenly by the tick clock instead, whether the card takes them or not. The queue starts generous, and twice a second
// its low-water mark shows how much too long or short it is:
//
//     /|  /|  /|  /|    high-water mark
//    / | / | / | / |
//   /  |/  |/  |/  |    low-water mark: the margin, plus a surplus
//
//   ________________    empty
//
// The surplus is worked off by a slightly slower or faster pace, which also follows a card whose clock drifts. That
// changes when frames are made, and nothing of what is heard. Until the first sound, silence is cut or added instead,
// so a program that starts by timing a muted voice finds the card's rate exactly.
#pragma once

#include <span>

#include "platform/sound_card.h"

namespace tavok {

// Returns the rate that the card accepted, once it is playing. Returns 0 if it will not play.
int start_playing(const sound_device& device, int rate);
void stop_playing();

// Sleeps until `least` frames are due, and returns how many are.
int wait_for_frames(int least);

// Takes frames that are due. Those that the card has no room for are lost.
void play_frames(std::span<const card_frame> frames);

}  // namespace tavok
