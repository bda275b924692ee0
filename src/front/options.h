// The options, from tavok.cfg and the command line. Hotkeys and the host's start-up change a few of them later.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavok {

// A driver's id is four characters, the first in the highest byte.
constexpr int driver_id(std::string_view code) { return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3]; }

constexpr int video_auto = 0, video_safe = driver_id("SAFE");
constexpr int joystick_auto = -1, joystick_none = 0;
constexpr int ask_for_sound_card = -1;

inline int video_driver;
inline int screen_width, screen_height, color_depth;
inline bool blur_on, scanlines_on, scale_on, vsync_on, throttle_on, fps_on;
inline int frame_skip;  // one frame in this many is shown; never 0

inline bool sound_on, swap_channels;
inline int sound_card, sample_rate;

inline int joystick_type;
inline std::string dip_dir, zip_dir, rom_dir, snap_dir;

// Applies the defaults, then the file unless `path` is null, then the command line.
void load_config(const char* path, std::span<const char* const> command_line);

void set_default_options();

// Whatever is not an option is passed over, and so is an option that lacks its value.
void parse_options(std::span<const std::string> tokens);

void print_help();

}  // namespace tavok
