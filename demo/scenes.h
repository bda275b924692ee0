// The two scenes. Time is counted in frames.
#pragma once

#include "video.h"

// A turn is 256 steps, and the wave goes from -127 to 127.
extern int8_t sine_table[256];
static inline int16_t sine(uint8_t angle) { return sine_table[angle]; }

void fly_craft(uint8_t held);
void draw_dusk(struct frame* frame, uint16_t time);

void draw_storm(struct frame* frame, uint16_t time);

// Works out a little more of the plasma, which is never finished.
void stir_plasma(uint16_t time);
