/*
 * Turns keys, joysticks and signals into the board's input bits and the program's hotkeys.
 * poll_input rebuilds the inputs on each call, runs the table of hotkeys and then adds the
 * joysticks. Some hotkeys act while held and others once for each press, which key_pressed_once
 * detects by remembering the previous poll. Quitting does not wait for a poll: the keyboard
 * callback, the close button and the signals set quit_flag directly.
 */
#include "host/input.h"

#include <allegro.h>

#include <array>
#include <bitset>
#include <csignal>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/io.h"
#include "common/bytes.h"
#include "front/counters.h"
#include "front/files.h"
#include "front/loader.h"
#include "front/options.h"
#include "host/colors.h"
#include "host/snapshot.h"
#include "platform/drivers.h"
#include "sound/sound.h"

namespace tavok {
namespace {

// ---- Players

struct controls {
    // Nonzero means held. The order matters, since both callers fill this in by position.
    int up, down, left, right;
    int button_1, button_2, button_3;
};

// Up wins over down, and left over right.
uint8_t player_inputs(const controls& held) {
    uint8_t inputs = 0;
    // With both directions held only one bit is set, so one device cannot report opposites.
    if (held.up || held.down) inputs |= held.up ? input_up : input_down;
    if (held.left || held.right) inputs |= held.left ? input_left : input_right;
    if (held.button_1) inputs |= input_button_1;
    if (held.button_2) inputs |= input_button_2;
    if (held.button_3) inputs |= input_button_3;
    return inputs;
}

uint8_t keyboard_inputs() {
    return player_inputs(
        {key[KEY_UP], key[KEY_DOWN], key[KEY_LEFT], key[KEY_RIGHT], key[KEY_A], key[KEY_S], key[KEY_D]});
}

uint8_t joystick_inputs(int number) {
    // A player without a joystick has nothing held, and no entry beyond the installed ones is
    // read.
    if (number >= num_joysticks) return 0;
    const auto& [x, y] = std::pair(joy[number].stick[0].axis[0], joy[number].stick[0].axis[1]);
    const auto& buttons = joy[number].button;
    // In Allegro d1 is up or left, and d2 down or right, depending on the axis.
    return player_inputs({y.d1, y.d2, x.d1, x.d2, buttons[0].b, buttons[1].b, buttons[2].b});
}

// ---- What the hotkeys do

void toggle_channel(uint32_t channel, const char* chip) {
    channel_mask ^= channel;
    show_message("%s sound %s", chip, channel_mask & channel ? "enabled" : "disabled");
}

void enable_all_channels() {
    channel_mask = all_channels;
    show_message("All sound channels enabled");
}

void hold_system_input(uint8_t input, const char* message = nullptr) {
    // This only adds bits. Letting go of a key works because poll_input clears input_system before
    // the hotkeys run.
    input_system |= input;
    if (message) show_message("%s", message);
}

void reset() {
    board_reset_all();
    show_message("Reset");
}

void skip_frames(int count) {
    // The count is of frames left out, while frame_skip is the length of the cycle: 2 skipped
    // makes 3.
    frame_skip = count + 1;
    if (count == 0) show_message("Frame skip disabled");
    else show_message("Frame skip set to %d", count);
}

void take_snapshot() {
    if (save_snapshot()) show_message("Saved snapshot");
}

void edit_dip_switches(int bank, uint8_t flipped) {
    dip_dirty = true;
    dip_bank = bank;
    // Bits that are 1 in `flipped` change: 0x80 turns 11111111 into 01111111. F6 passes 0, to
    // switch banks and show the new one without altering it; the file still counts as dirty.
    dip_switch[bank] ^= flipped;
    show_message("DIP#%d = %s", bank, std::bitset<8>(dip_switch[bank]).to_string().c_str());
}

void toggle(bool& option, const char* name) {
    option = !option;
    show_message("%s %s", name, option ? "on" : "off");
}

void toggle_palette() {
    palette_dynamic = !palette_dynamic;
    // update_palette does nothing from now on, so the fixed colours must be loaded here. In the
    // other direction, its next call brings in the board's.
    if (!palette_dynamic) load_fixed_palette();
    show_message("Using %s palette", palette_dynamic ? "Dynamic" : "Fixed");
}

// In the 68000's byte order.
void dump_rom() {
    const std::string name = std::string(current_game->name) + ".rom";
    // Memory holds the ROM in the other byte order, so the second swap has to follow even when the
    // write fails, or the game would go on with swapped code.
    swap_bytes(program_rom);
    const bool written = write_file(name, program_rom);
    swap_bytes(program_rom);
    if (written) show_message("Dumped ROM to %s", name.c_str());
}

// ---- The hotkeys

enum class when { held, pressed };

struct hotkey {
    int key_code;
    when acts;
    void (*action)();
};

// Of several that act in one poll, the last one's message is shown.
// clang-format off
constexpr auto hotkeys = std::to_array<hotkey>({
    {KEY_7,     when::pressed, [] { toggle_channel(fm_channel, "YM3438"); }},
    {KEY_8,     when::pressed, [] { toggle_channel(psg_channel, "SN76489"); }},
    {KEY_9,     when::pressed, [] { toggle_channel(adpcm_channel, "uPD7759"); }},
    {KEY_0,     when::pressed, enable_all_channels},
    {KEY_1,     when::held,    [] { hold_system_input(input_system_1); }},
    {KEY_2,     when::held,    [] { hold_system_input(input_system_2); }},
    {KEY_3,     when::held,    [] { hold_system_input(input_system_3); }},
    {KEY_4,     when::held,    [] { hold_system_input(input_system_4); }},
    {KEY_5,     when::held,    [] { hold_system_input(input_service, "Service"); }},
    {KEY_6,     when::held,    [] { hold_system_input(input_test, "Test"); }},
    {KEY_TAB,   when::pressed, reset},
    {KEY_F1,    when::pressed, [] { skip_frames(0); }},
    {KEY_F2,    when::pressed, [] { skip_frames(1); }},
    {KEY_F3,    when::pressed, [] { skip_frames(2); }},
    {KEY_F4,    when::pressed, [] { skip_frames(3); }},
    {KEY_F5,    when::pressed, take_snapshot},
    {KEY_F6,    when::pressed, [] { edit_dip_switches(1 - dip_bank, 0); }},
    {KEY_1_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x80); }},
    {KEY_2_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x40); }},
    {KEY_3_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x20); }},
    {KEY_4_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x10); }},
    {KEY_5_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x08); }},
    {KEY_6_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x04); }},
    {KEY_7_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x02); }},
    {KEY_8_PAD, when::pressed, [] { edit_dip_switches(dip_bank, 0x01); }},
    {KEY_F9,    when::pressed, [] { toggle(fps_on, "FPS meter"); }},
    {KEY_F10,   when::pressed, [] { toggle(throttle_on, "Speed throttle"); }},
    {KEY_F11,   when::pressed, [] { toggle(vsync_on, "VSync"); }},
    {KEY_F12,   when::pressed, toggle_palette},
    {KEY_R,     when::held,    [] { if (key[KEY_ALTGR]) dump_rom(); }},
});
// clang-format on

bool key_pressed_once(int key_code) {
    static std::array<bool, KEY_MAX> key_latch;
    const bool held = key[key_code];
    // Stores the present state and looks at the one before, so only the first poll of a press
    // gives true. It must be called on every poll, and for one hotkey per key: a second call in
    // the same poll would find the press already used up.
    return !std::exchange(key_latch[key_code], held) && held;
}

// Called for every key as it goes down or up, so that a tap ends the program however slow the frames are.
void watch_quit_keys(int scancode) {
    // Allegro sets the top bit of the scancode on release, so only the press matches.
    if (scancode == KEY_ESC || scancode == KEY_END) quit_flag = true;
}

// Allegro's own handler would lose the DIP switches, and now and then abort. A second signal ends the program at once,
// but for a hang-up, which comes both from the shell and from the terminal.
void quit_on_signal(int number) {
    quit_flag = true;
    if (number != SIGHUP) std::signal(number, SIG_DFL);
}

}  // namespace

void install_input() {
    // This has to come after open_display, since starting Allegro puts in handlers of its own,
    // which would replace these.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, quit_on_signal);
    set_close_button_callback([] { quit_flag = true; });
    // Set before the keyboard is started, so that no key goes by unseen.
    keyboard_lowlevel_callback = watch_quit_keys;
    install_keyboard();
    install_joystick(host_joystick_driver(joystick_type));
}

void poll_input() {
    input_p1 = keyboard_inputs();
    input_p2 = input_system = 0;
    for (const auto& [key_code, acts, action] : hotkeys)
        if (acts == when::held ? key[key_code] != 0 : key_pressed_once(key_code)) action();

    if (joystick_type == joystick_none) return;
    poll_joystick();
    // Player 1 can use the keyboard and the first joystick together. Player 2 has only the second
    // joystick, and stays at 0 without it.
    input_p1 |= joystick_inputs(0);
    input_p2 = joystick_inputs(1);
}

}  // namespace tavok
