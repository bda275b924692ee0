// Keys and joysticks, set straight in Allegro's state.
#include "host/input.h"

#include <allegro.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "board/board.h"
#include "board/io.h"
#include "front/counters.h"
#include "front/loader.h"
#include "front/options.h"
#include "sound/sound.h"
#include "support/files.h"

namespace tavok {
namespace {

// Without a system driver nothing but the tests writes to Allegro's key and joystick state.
struct input : testing::Test {
    void SetUp() override {
        // With no atexit function given, Allegro does not shut itself down, so TearDown has to.
        install_allegro(SYSTEM_NONE, &errno, nullptr);
        set_default_options();
        current_game = find_game("columns");
    }

    // The last poll releases all keys, so that a key held at the end of one test is a new press in
    // the next. The joystick count is global as well, and at 0 it keeps leftover joystick state
    // out of later tests.
    void TearDown() override {
        poll({});
        num_joysticks = 0;
        allegro_exit();
    }

    // Returns the message that the poll showed, if any.
    static std::string poll(const std::vector<int>& held) {
        // Each poll replaces the whole keyboard: a key that is not in the list is up.
        for (int code = 0; code < KEY_MAX; code++) key[code] = static_cast<char>(std::ranges::count(held, code));
        // Cleared first, so a running timer afterwards means that this very poll showed a message.
        message_timer = 0;
        poll_input();
        return message_timer ? message_text.data() : "";
    }

    // The poll without keys comes first because a hotkey acts on the change from up to down;
    // without it, pressing the same key twice in a row would count once.
    static std::string tap(int code) {
        poll({});
        return poll({code});
    }
};

TEST_F(input, held_keys_become_the_board_s_inputs) {
    // Of two opposite directions, up wins over down and left over right: up, down and S give 0x01
    // + 0x20 = 0x21. The keys 1 to 6 set bits 0 to 5 of the system input.
    const struct {
        std::vector<int> held;
        int player, system;
        const char* message;
    } cases[] = {
        {{KEY_DOWN, KEY_RIGHT, KEY_A, KEY_1}, 0x1A, 0x01, ""},
        {{KEY_UP, KEY_DOWN, KEY_S, KEY_2}, 0x21, 0x02, ""},
        {{KEY_LEFT, KEY_RIGHT, KEY_D, KEY_3}, 0x44, 0x04, ""},
        {{KEY_4, KEY_5}, 0, 0x18, "Service"},
        {{KEY_5, KEY_6}, 0, 0x30, "Test"},
        {{}, 0, 0, ""},
    };
    for (const auto& [held, player, system, message] : cases) {
        poll(held);
        // The second poll with the same keys has to give the same message, so these messages last
        // as long as the keys are held, unlike those of the hotkeys.
        EXPECT_EQ(poll(held), message);
        EXPECT_THAT((std::array{input_p1, input_p2, input_system}), testing::ElementsAre(player, 0, system));
    }
}

TEST_F(input, a_hotkey_acts_once_for_each_press_and_says_what_it_did) {
    channel_mask = all_channels;
    dip_switch = {0xFF, 0xFF};
    dip_bank = 0;
    dip_dirty = palette_dynamic = false;
    // The rows run in order and build on each other: key 9 gives ~6 because key 8 has already
    // cleared bit 1, and the keypad's 1 changes bank 1 because F6 has just selected it. frame_skip
    // is one more than the number shown. The keypad's 8 flips bit 0 and its 1 flips bit 7, the
    // leftmost in the message.
    const struct {
        int code;
        const char* message;
        bool (*done)();
    } presses[] = {
        {KEY_7, "YM3438 sound disabled", [] { return channel_mask == ~1U; }},
        {KEY_7, "YM3438 sound enabled", [] { return channel_mask == ~0U; }},
        {KEY_8, "SN76489 sound disabled", [] { return channel_mask == ~2U; }},
        {KEY_9, "uPD7759 sound disabled", [] { return channel_mask == ~6U; }},
        {KEY_0, "All sound channels enabled", [] { return channel_mask == ~0U; }},
        {KEY_F2, "Frame skip set to 1", [] { return frame_skip == 2; }},
        {KEY_F3, "Frame skip set to 2", [] { return frame_skip == 3; }},
        {KEY_F4, "Frame skip set to 3", [] { return frame_skip == 4; }},
        {KEY_F1, "Frame skip disabled", [] { return frame_skip == 1; }},
        {KEY_8_PAD, "DIP#0 = 11111110", [] { return dip_switch[0] == 0xFE && dip_dirty; }},
        {KEY_F6, "DIP#1 = 11111111", [] { return dip_bank == 1; }},
        {KEY_1_PAD, "DIP#1 = 01111111", [] { return dip_switch[1] == 0x7F; }},
        {KEY_F9, "FPS meter on", [] { return fps_on; }},
        {KEY_F9, "FPS meter off", [] { return !fps_on; }},
        {KEY_F10, "Speed throttle on", [] { return throttle_on; }},
        {KEY_F11, "VSync on", [] { return vsync_on; }},
        {KEY_F12, "Using Dynamic palette", [] { return palette_dynamic; }},
        {KEY_F12, "Using Fixed palette", [] { return !palette_dynamic; }},
        {KEY_TAB, "Reset", [] { return work_ram[0] == 0; }},
    };
    // Gives the reset in the last row something to clear.
    work_ram[0] = 1;
    for (const auto& [code, message, done] : presses) {
        EXPECT_EQ(tap(code), message);
        // Still held, the key must do nothing more. The state is checked after this poll, so a
        // second toggle would be noticed too.
        EXPECT_EQ(poll({code}), "") << message;
        EXPECT_TRUE(done()) << message;
    }
}

TEST_F(input, the_rom_dump_is_announced_only_when_it_was_written) {
    const scratch_directory scratch;
    // The two bytes of a word trade places in the file, which therefore starts with "ab", while
    // the ROM in memory must keep its order.
    program_rom[0] = 'b';
    program_rom[1] = 'a';
    EXPECT_EQ(poll({KEY_R}), "");
    EXPECT_EQ(poll({KEY_ALTGR, KEY_R}), "Dumped ROM to columns.rom");
    EXPECT_EQ(contents_of("columns.rom").substr(0, 2), "ab");

    std::filesystem::remove("columns.rom");
    // Linux lets /dev/full be opened, but writing to it fails for lack of space.
    std::filesystem::create_symlink("/dev/full", "columns.rom");
    EXPECT_EQ(poll({KEY_ALTGR, KEY_R}), "");
    EXPECT_EQ(program_rom[0], 'b');
}

TEST_F(input, joysticks_add_to_the_keyboard_as_far_as_they_are_chosen_and_present) {
    joy[0].stick[0].axis[0].d1 = joy[0].stick[0].axis[1].d2 = joy[0].button[2].b = TRUE;
    // The second stick points up and down at once, and again up wins: 0x01 + 0x08 + 0x10 = 0x19.
    joy[1].stick[0].axis[0].d2 = joy[1].stick[0].axis[1].d1 = joy[1].stick[0].axis[1].d2 = joy[1].button[0].b = TRUE;
    // Player 1's 0x4E holds both left, from the stick, and right, from the keyboard. Opposites are
    // thus sorted out within one device, and not again after the two are joined.
    const struct {
        int type, present, player_1, player_2;
    } cases[] = {{joystick_none, 2, 0x08, 0},
                 {joystick_auto, 0, 0x08, 0},
                 {joystick_auto, 1, 0x4E, 0},
                 {joystick_auto, 2, 0x4E, 0x19}};
    for (const auto& [type, present, player_1, player_2] : cases) {
        joystick_type = type;
        num_joysticks = present;
        poll({KEY_RIGHT});
        EXPECT_THAT((std::array{input_p1, input_p2}), testing::ElementsAre(player_1, player_2)) << present;
    }
}

}  // namespace
}  // namespace tavok
