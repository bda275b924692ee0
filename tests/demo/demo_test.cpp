// The whole machine at work: the demo's ROM set on the real CPU, VDP and sound chips.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "cpu/cpu.h"
#include "demo/allocations.h"
#include "demo/boot.h"
#include "demo/landmarks.h"
#include "sound/ym3438_state.h"
#include "vdp/tile_cache.h"
#include "vdp/vdp.h"

namespace tavok::demo {
namespace {

constexpr int lake_top = 144, panel_top = 200;
// Limits for the peak of 16-bit samples. A peak between the two satisfies neither check, so a chip
// has to be clearly heard or clearly silent.
constexpr int audible = 1000, inaudible = 20;  // the uPD7759 comes to rest near 0, not on it

// Each test gets a board of its own, powered up and run for boot_frames before the body starts.
// The inputs and the screen are globals that the tests set and read directly.
class demo : public testing::Test {
protected:
    void SetUp() override {
        // If the board does not start, this ends SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(boot());
        run_frames(boot_frames);
    }
    void TearDown() override { board_shutdown(); }

    // Powers up a second time within one test, so that two plays can begin from the same state.
    void restart() {
        TearDown();
        SetUp();
    }
};

// The frames after the release let the last held input show in the picture. They add no movement
// of their own: ten frames held move the craft by ten steps.
void hold(uint8_t& inputs, uint8_t held, int frames) {
    inputs = held;
    run_frames(frames);
    inputs = 0;
    run_frames(input_frames);
}

// Leaves the input held, and the storm goes on while it is. Passing 0 to hold() for input_system
// is how a test ends it.
void start_storm() {
    input_system = input_test;
    run_frames(input_frames + 2);
}

// ---- The picture

uint8_t index_at(const screen_buffer& picture, point p) { return picture[p.y][left_margin + p.x]; }

// The pixels of some lines for which `holds` is true.
template <class Test> std::vector<point> pixels_where(int top, int bottom, Test holds) {
    // Goes line by line from the left, so the first point is the leftmost of the topmost line,
    // which find_beacon relies on. `bottom` is exclusive, and the margins are not searched.
    std::vector<point> found;
    for (int y = top; y < bottom; y++)
        for (int x = 0; x < widest_picture; x++)
            if (holds(point{x, y})) found.push_back({x, y});
    return found;
}

// Compares colour indices, so a change of the palette alone does not count.
size_t changes_from(const screen_buffer& before, int top = 0, int bottom = rendered_lines) {
    return pixels_where(top, bottom, [&](point p) { return index_at(before, p) != index_at(screen, p); }).size();
}

size_t count_indices(int first, int count, int top = 0, int bottom = rendered_lines) {
    const auto in_range = [&](point p) { return index_at(screen, p) >= first && index_at(screen, p) < first + count; };
    return pixels_where(top, bottom, in_range).size();
}

std::optional<point> find_beacon() {
    const color_table colors = board_colors();
    // Searches by colour, not by index, since more than one index may show the same colour. Unless
    // exactly four pixels have it, there is no position to report, and a comparison with any point
    // fails.
    const auto found = pixels_where(0, rendered_lines, [&](point p) { return colors[index_at(screen, p)] == beacon; });
    return found.size() == 4 ? std::optional(found[0]) : std::nullopt;
}

// Reads a row of lamps back as a number, lamp n as bit n: with lamps 0 and 2 lit it returns 5. A
// pixel in neither lamp colour fails the test, so a lamp that is covered or misplaced is not taken
// for one that is off.
unsigned lit(lamps group, int count) {
    unsigned bits = 0;
    for (int bit = 0; bit < count; bit++) {
        const color shown = board_colors()[index_at(screen, lamp(group, bit))];
        EXPECT_THAT(shown, testing::AnyOf(lamp_on, lamp_off));
        bits |= (shown == lamp_on) << bit;
    }
    return bits;
}

TEST_F(demo, fills_the_screen_with_planes_sprites_shadow_and_highlight) {
    EXPECT_EQ(count_indices(0, 1), 0) << "the backdrop shows";
    EXPECT_GT(count_indices(sprite_colors, 64), 3000);
    EXPECT_GT(count_indices(shadow_colors, 64, lake_top), 200);
    EXPECT_GT(count_indices(highlight_colors, 64), 200);
    EXPECT_EQ(count_indices(254, 2), 0) << "those are the host's text colours";
}

TEST_F(demo, scrolls_each_band_at_its_own_speed) {
    const screen_buffer before = screen;
    // Long enough for the slowest band to move by whole pixels: 64 frames take the three bands 4,
    // 16 and 32 pixels, or 1/16, 1/4 and 1/2 pixel a frame.
    run_frames(64);

    struct band {
        int top, bottom, moved;
    };
    for (const auto [top, bottom, moved] : {band{0, 8, 4}, band{125, 126, 16}, band{128, lake_top, 32}}) {
        // The picture moves left, so a pixel must now show what was `moved` pixels to its right.
        // The furthest look is at 279 + 32 = 311. `moved` is captured by an initializer because a
        // C++17 lambda cannot capture a structured binding.
        const auto astray = [&, moved = moved](point p) {
            return p.x > 200 && p.x < 280 && index_at(screen, p) != index_at(before, {p.x + moved, p.y});
        };
        // Without this a band of a single colour, or one that repeats, could pass the next check
        // without having moved.
        EXPECT_GT(changes_from(before, top, bottom), 0) << top;
        EXPECT_THAT(pixels_where(top, bottom, astray), testing::IsEmpty()) << top;
    }
    EXPECT_EQ(changes_from(before, panel_top), 0) << "the window does not scroll";
}

TEST_F(demo, mirrors_the_landscape_from_the_first_line_of_the_lake_by_h_interrupts) {
    constexpr int lake_colors = 32, sun_in_lake = lake_colors + 15;
    // The lake has palette entries 32 to 63 to itself: none of them appear above it, and none of
    // the first 32 appear within it.
    EXPECT_EQ(count_indices(lake_colors, 32, 0, lake_top), 0);
    EXPECT_EQ(count_indices(0, 32, lake_top, panel_top), 0);
    EXPECT_GT(count_indices(sun_in_lake, 1, 170, 192), 200);

    // With the interrupt switched off, the sun's reflection has to be gone from the very next
    // frame. This shows that the interrupt makes it and that it is not simply part of the tiles.
    vdp.reg[vdp_reg::mode_1] &= ~vdp_reg::h_interrupt_enable;
    run_frames(1);
    EXPECT_EQ(count_indices(sun_in_lake, 1, 170, 192), 0);
}

TEST_F(demo, flies_the_craft_with_the_arrows) {
    EXPECT_EQ(find_beacon(), beacon_home);

    constexpr int frames = 10, step = frames * craft_speed;
    const auto [x, y] = beacon_home;
    // Each leg starts where the last one ended, so their order matters. The first four fly a
    // square back to the start; the last two hold a diagonal until the craft is stopped by the
    // limits in both directions.
    const struct {
        uint8_t held;
        int frames;
        point reached;
    } legs[] = {
        {input_right, frames, {x + step, y}},      {input_down, frames, {x + step, y + step}},
        {input_left, frames, {x, y + step}},       {input_up, frames, beacon_home},
        {input_left | input_up, 50, beacon_least}, {input_right | input_down, 140, beacon_most},
    };
    for (const auto& leg : legs) {
        hold(input_p1, leg.held, leg.frames);
        EXPECT_EQ(find_beacon(), leg.reached) << int{leg.held};
    }
}

TEST_F(demo, lights_a_lamp_for_each_switch_and_input) {
    for (int bit = 0; bit <= 8; bit++) {
        // The two patterns run in opposite directions and never coincide, so exchanged groups of
        // lamps would show: bit 2 gives 0x04 and 0x20. In the last round, bit 8, both are 0 and
        // all the lamps must be off.
        const uint8_t on = 1 << bit, other = 0x80 >> bit;
        // The switches are active low, so one that is on is a 0 bit, hence the complements.
        dip_switch = {static_cast<uint8_t>(~on), static_cast<uint8_t>(~other)};
        input_p1 = on & 0x7F;
        input_system = other & 0x3F;
        run_frames(input_frames);
        EXPECT_EQ(lit(lamps::dip_a, 8), on);
        EXPECT_EQ(lit(lamps::dip_b, 8), other);
        EXPECT_EQ(lit(lamps::player, 7), input_p1);
        EXPECT_EQ(lit(lamps::system, 6), input_system);
    }
}

TEST_F(demo, comes_to_the_same_picture_and_sound_after_skipped_frames) {
    // Passes through the storm, then flight with the ADPCM button held. The last frame is drawn in
    // both plays, so the picture compared depends on the state that the 40 frames before it left,
    // skipped or not.
    const auto play = [](bool skip) {
        input_system = input_test;
        run_frames(20, skip);
        input_system = 0;
        input_p1 = input_right | input_button_2;
        run_frames(20, skip);
        run_frames(1);
    };
    play(false);
    // Copies, because the second play writes over both the screen and the mix.
    const screen_buffer picture = screen;
    const std::vector<int16_t> sound = mix_left;

    restart();
    play(true);
    EXPECT_EQ(changes_from(picture), 0);
    EXPECT_EQ(mix_left, sound);
}

// ---- The sound

// The loudest sample of the next frames.
int peak(uint32_t chips, int frames) {
    // The mask stays set after the return, so later frames are mixed with the same chips until the
    // next call changes it.
    channel_mask = chips;
    int loudest = 0;
    for (int n = 0; n < frames; n++) {
        // Skips the drawing, as just the sound is wanted. A sample of -0x8000 counts as 0x8000, so
        // clipping on either side reaches at least 0x7FFF.
        run_frames(1, true);
        for (const auto* side : {&mix_left, &mix_right})
            for (const int sample : *side) loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

TEST_F(demo, plays_only_the_tune_until_a_button_sounds_its_chip) {
    EXPECT_EQ(peak(psg_channel | adpcm_channel, 30), 0);
    EXPECT_GT(peak(fm_channel, 10), audible);
    // Compares the last frame of the tune alone, to show that it is in stereo.
    EXPECT_NE(mix_left, mix_right);

    const std::pair<uint8_t, uint32_t> buttons[] = {
        {input_button_1, psg_channel}, {input_button_2, adpcm_channel}, {input_button_3, psg_channel}};
    for (const auto& [button, chip] : buttons) {
        SCOPED_TRACE(int{button});
        // Stays held through all the checks of this round. First the button's own chip must be
        // heard, then everything but that chip and the tune must be silent.
        input_p1 = button;
        EXPECT_GT(peak(chip, 5), audible);
        EXPECT_LT(peak(~(chip | fm_channel), 5), inaudible);
        run_frames(90, true);
        EXPECT_LT(peak(~fm_channel, 5), inaudible) << "it dies away though the button is held";
    }
}

TEST_F(demo, never_clips) {
    constexpr int tune_frames = 8 * 8 * 18;
    // The tune and the effects are measured apart and their peaks added. That bounds their mix
    // wherever in the tune the buttons are pressed, which a single run of both could not show. The
    // storm is then measured as one mix.
    const int tune = peak(fm_channel, tune_frames);
    input_p1 = input_button_1 | input_button_2 | input_button_3;
    EXPECT_LT(tune + peak(~fm_channel, 30), 0x7FFF);
    start_storm();
    EXPECT_LT(peak(all_channels, 130), 0x7FFF);
}

// ---- The storm, which the benchmark relies on to be the worst case

TEST_F(demo, storms_with_80_large_sprites_moving_on_screen) {
    start_storm();
    EXPECT_EQ(vdp.reg[vdp_reg::mode_3], vdp_reg::hscroll_mode | vdp_reg::column_vscroll);
    EXPECT_EQ(count_indices(0, 1), 0);
    for (int n = 0; n < 80; n++) {
        const unsigned entry = sprite_base + 8 * n;
        // Positions in the sprite table are offset by 128. The subtraction is unsigned, so a
        // sprite above the screen wraps to a huge number and one comparison checks both edges: 120
        // - 128 gives 4294967288.
        EXPECT_LE(vram_word(entry) - 128U, rendered_lines - 32);
        // 0x0F in the high byte is a size of four by four tiles, or 32 pixels square. The low bits
        // link to the next sprite, and the last one links to 0, which ends the list after all 80.
        EXPECT_EQ(vram_word(entry + 2), 0x0F00 | (n + 1) % 80);
        EXPECT_LE(vram_word(entry + 6) - 128U, widest_picture - 32);
    }
    for (int frame = 0; frame < 10; frame++) {
        const screen_buffer before = screen;
        run_frames(1);
        EXPECT_GT(changes_from(before), 20000);
        EXPECT_FALSE(cpu_live_context.irq[0] & irq_stopped);
    }
}

TEST_F(demo, storms_on_every_chip_and_calms_down_again) {
    start_storm();
    run_frames(200, true);
    for (const uint32_t chip : {fm_channel, psg_channel, adpcm_channel}) EXPECT_GT(peak(chip, 5), audible) << chip;
    EXPECT_NE(fm::ym3438_chips[0].lfo_step, 0);
    // Attenuation is what the sum measures, so smaller is louder. Every operator must be well
    // short of silence, or the storm would give the sound chip less to work out.
    for (const auto& channel : fm::ym3438_chips[0].ch)
        for (const auto& op : channel.op)
            EXPECT_LT(fm::env_curve[op.eg_count >> fm::envelope_shift] + op.tll, fm::quietest_audible / 2);

    // Holding 0 releases the input and waits. The craft must then be back at its starting point,
    // with nothing but the tune still sounding.
    hold(input_system, 0, 150);
    EXPECT_EQ(find_beacon(), beacon_home);
    EXPECT_LT(peak(~fm_channel, 5), inaudible);
}

TEST_F(demo, runs_its_frames_without_allocating) {
    const long before = allocations;
    // Booting has allocated already, so a count of 0 would mean that the replaced operator new is
    // not in use, and the final comparison would prove nothing.
    ASSERT_GT(before, 0);
    // Covers all seven player inputs at once and then the storm, so the effects and the heaviest
    // picture both run between the two readings.
    hold(input_p1, 0x7F, 20);
    hold(input_system, input_test, 20);
    EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace tavok::demo
