/*
 * Turns the words of a config file and of the command line into the option variables. A constant
 * table pairs each option's name with a setter, bound to its variable at compile time, so a plain
 * function pointer is enough. load_config sets the defaults, then has parse_options work through
 * the file and after it the command line, so the later source wins. Each pass ends by settling
 * options that exclude one another. print_help reads the same table as the parser.
 */
#include "front/options.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/names.h"
#include "front/files.h"

namespace tavok {
namespace {

struct driver_name {
    std::string_view name;
    int id;
};

constexpr auto video_driver_names = std::to_array<driver_name>({
    {"auto", video_auto},
    {"safe", video_safe},
    {"vga", driver_id("VGA ")},
    {"modex", driver_id("MODX")},
    {"vesa2l", driver_id("VB2L")},
    {"vesa3", driver_id("VBE3")},
    {"vbeaf", driver_id("VBAF")},
});

constexpr auto joystick_names = std::to_array<driver_name>({
    {"auto", joystick_auto},           {"none", joystick_none},           {"standard", driver_id("STD ")},
    {"2pads", driver_id("2PAD")},      {"4button", driver_id("4BUT")},    {"6button", driver_id("6BUT")},
    {"8button", driver_id("8BUT")},    {"fspro", driver_id("FPRO")},      {"wingex", driver_id("WING")},
    {"sidewinder", driver_id("SW  ")}, {"gamepadpro", driver_id("GPRO")}, {"grip", driver_id("GRIP")},
    {"grip4", driver_id("GRI4")},      {"sneslpt1", driver_id("SNE1")},   {"sneslpt2", driver_id("SNE2")},
    {"sneslpt3", driver_id("SNE3")},   {"psxlpt1", driver_id("PSX1")},    {"psxlpt2", driver_id("PSX2")},
    {"psxlpt3", driver_id("PSX3")},    {"n64lpt1", driver_id("N641")},    {"n64lpt2", driver_id("N642")},
    {"n64lpt3", driver_id("N643")},    {"db9lpt1", driver_id("DB91")},    {"db9lpt2", driver_id("DB92")},
    {"db9lpt3", driver_id("DB93")},    {"tglpt1", driver_id("TGX1")},     {"tglpt2", driver_id("TGX2")},
    {"tglpt3", driver_id("TGX3")},     {"wingwar", driver_id("WWAR")},    {"segaisa", driver_id("SEGI")},
    {"segapci", driver_id("SEGP")},    {"segapci2", driver_id("SGPF")},
});

// ---- The kinds of value. Each takes the tokens after the option's name, of which there is at least one.

using values = std::span<const std::string>;

// Any word but "off" and "no" counts as on, even a mistyped one or the name of the option that
// follows.
bool is_on(std::string_view value) { return !same_name(value, "off") && !same_name(value, "no"); }

// Text that does not start with a number gives 0. Clamping keeps the cast in range: 9999999999
// becomes INT_MAX.
int to_number(const std::string& value) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(value.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

template <bool& Option> void set_switch(values given) { Option = is_on(given[0]); }
template <int& Option> void set_number(values given) { Option = to_number(given[0]); }
template <std::string& Option> void set_directory(values given) { Option = given[0]; }

// An unknown name matches no entry and leaves the option as it was, so the default or the file's
// choice stands.
template <int& Option, const auto& Names> void set_driver(values given) {
    for (const auto& [name, id] : Names)
        if (same_name(given[0], name)) Option = id;
}

void set_resolution(values given) {
    // The parser promises only one token, so the second has to be checked for here. With one
    // alone, neither dimension changes.
    if (given.size() < 2) return;
    screen_width = to_number(given[0]);
    screen_height = to_number(given[1]);
}

void set_frame_skip(values given) {
    frame_skip = to_number(given[0]);
    // Zero is also what a word that is no number gives, so `-skip abc` ends up as 1, no frames
    // skipped.
    if (frame_skip == 0) frame_skip = 1;
}

struct option {
    const char* name;
    const char* placeholder;
    // Gets every token after the name, not just the option's own values, and takes what it needs
    // from the front.
    void (*set)(values given);
    const char* help;
};

// clang-format off
constexpr auto options = std::to_array<option>({
    {"-vdriver",   "<s>",      set_driver<video_driver, video_driver_names>, "select video driver"},
    {"-res",       "<w> <h>",  set_resolution,            "specify display resolution"},
    {"-depth",     "<n>",      set_number<color_depth>,   "specify display depth"},
    {"-blur",      "<on|off>", set_switch<blur_on>,       "enable blur effect (16-bit color only)"},
    {"-scanlines", "<on|off>", set_switch<scanlines_on>,  "enable scanlines effect"},
    {"-scale",     "<on|off>", set_switch<scale_on>,      "scale display to width of screen"},
    {"-vsync",     "<on|off>", set_switch<vsync_on>,      "enable vsync polling"},
    {"-throttle",  "<on|off>", set_switch<throttle_on>,   "enable speed throttling"},
    {"-fps",       "<on|off>", set_switch<fps_on>,        "show FPS meter"},
    {"-skip",      "<n>",      set_frame_skip,            "specify frame skip level (1=no frames skipped)"},
    {"-sound",     "<on|off>", set_switch<sound_on>,      "enable sound output"},
    {"-sndcard",   "<n>",      set_number<sound_card>,    "select sound card"},
    {"-sndrate",   "<n>",      set_number<sample_rate>,   "specify sound sample rate (8000-44100)"},
    {"-swap",      "<on|off>", set_switch<swap_channels>, "swap left and right channels"},
    {"-joy",       "<s>",      set_driver<joystick_type, joystick_names>, "select joystick driver"},
    {"-dipdir",    "<d>",      set_directory<dip_dir>,    "specify directory for storing dip switch settings"},
    {"-zipdir",    "<d>",      set_directory<zip_dir>,    "specify directory for loading zipped game files"},
    {"-romdir",    "<d>",      set_directory<rom_dir>,    "specify directory for loading game files"},
    {"-snapdir",   "<d>",      set_directory<snap_dir>,   "specify directory for saving screen snapshots"},
});
// clang-format on

// Tokens are separated by white space. There is no quoting and no comment.
std::vector<std::string> read_config_tokens(const char* path) {
    // A missing file counts as an empty one, so the defaults stand.
    if (!file_exists(path)) return {};
    std::ifstream file(path);
    return {std::istream_iterator<std::string>(file), {}};
}

}  // namespace

void load_config(const char* path, std::span<const char* const> command_line) {
    set_default_options();
    if (path) parse_options(read_config_tokens(path));
    // The temporary strings live until the call returns, which is long enough because the setters
    // copy what they keep.
    parse_options(std::vector<std::string>(command_line.begin(), command_line.end()));
}

void set_default_options() {
    video_driver = video_auto;
    screen_width = 320;
    screen_height = 240;
    color_depth = 8;
    blur_on = scanlines_on = scale_on = vsync_on = throttle_on = fps_on = false;
    frame_skip = 1;
    sound_on = swap_channels = false;
    sound_card = ask_for_sound_card;
    sample_rate = 44100;
    joystick_type = joystick_none;
    dip_dir = "./dip";
    zip_dir = "./ziproms";
    rom_dir = "./roms";
    snap_dir = "./snap";
}

// A value is not skipped: if it is an option's name, it acts as that too.
void parse_options(std::span<const std::string> tokens) {
    // The last token is not tried as a name, as no value could follow it. With `-skip 2 -fps on`,
    // positions 0 and 2 call a setter and position 1 matches nothing.
    for (size_t at = 0; at + 1 < tokens.size(); at++)
        for (const option& each : options)
            if (same_name(tokens[at], each.name)) each.set(tokens.subspan(at + 1));

    // copy_picture shows either scanlines or a scaled picture, and the blur needs 16-bit pixels.
    // This runs after the file as well, so a switch cleared there stays off unless the command
    // line sets it again.
    if (scanlines_on) scale_on = false;
    if (color_depth == 8) blur_on = false;
}

void print_help() {
    for (const option& each : options)
        std::printf(" %-20s\t %s\n", (std::string(each.name) + ' ' + each.placeholder).c_str(), each.help);
}

}  // namespace tavok
