// The program describes the next frame while the last one is shown, and the V-interrupt hands it to the VDP.
#pragma once

#include "hardware.h"
#include "layout.h"

enum { most_sprites = 80 };
enum { scroll_columns = screen_width / 16 + 1 };  // H-scroll brings part of one more into view

// What tools/paint.cpp makes
extern const struct art {
    uint16_t dusk[vram_bytes / 2], storm[vram_bytes / 2];
    uint16_t plane_colors[64], sprite_colors[64];
} art;

struct scroll {
    int16_t a, b;
};

struct sprite {
    uint16_t y, size_and_link, tile_word, x;
};

struct frame {
    bool storm;
    struct scroll hscroll[screen_height];
    int16_t line_vscroll[screen_height];           // at dusk, of both planes
    struct scroll column_vscroll[scroll_columns];  // in the storm
    struct sprite sprites[most_sprites];
    uint16_t sprite_count;
    uint16_t lamp_row[screen_width / 8];
};

// The tiles of plane B in the storm, sent to the VDP with every frame
extern uint16_t plasma[32 * 32 / 4];

void video_init(void);

// The frame that is not being shown, with no sprites yet.
struct frame* begin_frame(void);

// A sprite of 32 x 32, behind those added before it.
void add_sprite(struct frame* frame, int16_t x, int16_t y, uint16_t tile_word);

// The frame is pending from then until the next V-interrupt.
void submit_frame(struct frame* frame);
bool frame_pending(void);
