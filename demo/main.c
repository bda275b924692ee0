// The demo: an airship over a lake at dusk.
//
//   arrows       fly the airship
//   buttons      a chirp (PSG tone), a bell (ADPCM), a hiss of steam (PSG noise)
//   test input   while held, the storm: as much work as the board can be given
//
// The panel has a lamp for every DIP switch and input.
#include "audio.h"
#include "scenes.h"

int8_t sine_table[256];

// Two parabolas are near enough.
static void build_sine_table(void) {
    for (int16_t n = 0; n < 128; n++) {
        sine_table[n] = (int16_t)(n * (128 - n) - (n == 64)) / 32;
        sine_table[128 + n] = -sine_table[n];
    }
}

static void draw_lamps(struct frame* frame) {
    static const struct {
        const volatile uint8_t* port;
        uint8_t column;
        uint8_t bits[9];  // up to a 0
    } groups[] = {
        {&dip_a_port, dip_a_column, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
        {&dip_b_port, dip_b_column, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
        {&player_port, player_column, {up, down, left, right, button_1, button_2, button_3}},
        {&system_port, system_column, {system_1, system_2, system_3, system_4, service, test}},
    };
    const uint16_t style = in_front | night_line * palette_line;

    for (int column = 0; column < screen_width / 8; column++) frame->lamp_row[column] = style | panel_tile;
    for (unsigned g = 0; g < sizeof groups / sizeof *groups; g++) {
        const uint8_t on = ~*groups[g].port;
        uint16_t* cell = &frame->lamp_row[groups[g].column];
        for (const uint8_t* bit = groups[g].bits; *bit; bit++)
            *cell++ = style | (on & *bit ? lamp_on_tile : lamp_off_tile);
    }
}

int main(void) {
    build_sine_table();
    video_init();
    enable_interrupts();

    uint8_t held_before = 0;
    for (uint16_t time = 0;; time++) {
        const uint8_t held = ~player_port;
        const bool storm = !(system_port & test);
        play_music(storm);
        play_effects(held & ~held_before, storm);
        held_before = held;
        fly_craft(held);

        struct frame* frame = begin_frame();
        frame->storm = storm;
        (storm ? draw_storm : draw_dusk)(frame, time);
        draw_lamps(frame);
        submit_frame(frame);

        while (frame_pending()) {
            if (storm) stir_plasma(time);
            else await_interrupt();
        }
    }
}
