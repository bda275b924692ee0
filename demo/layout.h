// Where everything is, in VRAM and on the screen. The program shares this with the painter in tools/.
#pragma once

enum { screen_width = 320, screen_height = 224 };
enum { plane_width = 512, plane_height = 256, cells_per_row = plane_width / 8 };

// VRAM holds tiles up to the first table.
enum {
    plane_a_table = 0xC000,
    window_table = 0xD000,
    plane_b_table = 0xE000,
    sprite_table = 0xF000,
    hscroll_table = 0xF400,
    vram_bytes = 0x10000,
};

// Bits of a tile word
enum { palette_line = 0x2000, in_front = 0x8000 };

// The palette lines of the planes. Two further on, each has its reflection in the lake.
enum { glow_line, night_line, reflected = 2 };

// The palette lines of the sprites. Only the last has the colours that shadow and highlight.
enum { craft_line, gold_line = 3 };

// Tiles with fixed numbers. A figure is made of sprites of 32 x 32, row by row.
enum {
    sprite_tiles = 16,
    panel_tile = 1,
    lamp_off_tile,
    lamp_on_tile,

    // At dusk
    title_tile = sprite_tiles,
    title_columns = 7,
    craft_tile = title_tile + title_columns * 2 * sprite_tiles,
    beam_tile = craft_tile + 2 * sprite_tiles,
    shadow_tile = beam_tile + 4 * sprite_tiles,
    flock_tile = shadow_tile + 2 * sprite_tiles,
    flock_poses = 4,

    // In the storm
    plasma_tile = sprite_tiles,
    ball_tile = plasma_tile + sprite_tiles,
    ball_kinds = 4,
};

// The lines at which the bands of the landscape start. Each band can scroll at a speed of its own.
enum { glow_top = 56, mountains_top = 88, shore_top = 126, lake_top = 144, panel_top = 200 };

// This far down, the planes repeat the landscape in the lake's colours.
enum { reflection_offset = plane_height - lake_top };

// The column of the first lamp of each group
enum { dip_a_column = 1, dip_b_column = 12, player_column = 23, system_column = 33 };
