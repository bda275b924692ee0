// The memory-map manager.
#include "cpu/machine.h"

namespace tavok {
namespace {

using testing::ElementsAre;

// Whole pages, which the core remembers once it has used them
constexpr uint32_t low = 0x100000, high = 0x10FFFF;
// Same length as low to high, so a region moved here still spans the whole 0x10000 bytes of its
// block.
constexpr uint32_t other_low = 0x200000, other_high = 0x20FFFF;

class memmap : public machine {
protected:
    // Which kinds of data access reach a block at an address: "rb rw wb ww", with dashes for those that do not.
    std::string reach(uint32_t address, block& host) {
        // Both halves hold 0x5A, so a byte read must give 0x5A and a word read 0x5A5A; an access
        // that lands elsewhere leaves a different value in D0.
        host[0] = 0x5A5A;
        std::string kinds = access(read_byte, address) == 0x5A ? "rb" : "--";
        kinds += access(read_word, address) == 0x5A5A ? " rw" : " --";
        // The address is even, so the byte goes to the high half: 0x5A5A becomes 0x115A. A write
        // that misses leaves the word as it was, and the word write below is still judged on its
        // own.
        access(write_byte, address, 0x11);
        kinds += host[0] == 0x115A ? " wb" : " --";
        access(write_word, address, 0x2222);
        kinds += host[0] == 0x2222 ? " ww" : " --";
        // Zero here lets the next call tell the blocks apart: an access that lands in this one
        // instead of its own block reads 0, not 0x5A5A.
        host[0] = 0;
        return kinds;
    }

    // Maps `first` afresh and uses it, so that an edit has remembered pages to overturn.
    void map_and_use_first() {
        rebuild_map();
        memmap_add_memory(low, high, nullptr, first.data());
        EXPECT_EQ(reach(low, first), "rb rw wb ww");
    }

    // 0x8000 words are 0x10000 bytes, exactly low to high.
    block first = block(0x8000), second = block(0x8000);
};

// One row of a table: the call, and the string that reach() must return after it.
struct list_operation {
    void (*apply)(uint32_t, uint32_t, memory_routines, void*);
    const char* lists;
};

// An operation on one list, in the shape of those on several.
template <auto Operation, data_list List>
void on_list(uint32_t from, uint32_t to, memory_routines handler, void* data) {
    // The list is a template argument, not a capture, so that each instance is a plain function
    // that fits the pointer in list_operation.
    Operation(List, from, to, handler, data);
}

TEST_F(memmap, a_new_cpu_cannot_be_reset_until_it_has_vectors) {
    // Drops the map that the fixture's constructor made, RAM included.
    ASSERT_TRUE(memmap_init());
    EXPECT_EQ(m68k_reset(), reset_refused);
    EXPECT_EQ(m68k_run(100), cpu_halted);

    memmap_add_memory(0, ram_size - 1, nullptr, ram.data());
    // Data regions alone are not enough: the reset takes its vectors through a fetch region.
    EXPECT_EQ(m68k_reset(), reset_refused);
    memmap_add_fetch(0, ram_size - 1, ram.data());
    EXPECT_EQ(m68k_reset(), reset_done);
    EXPECT_EQ(m68k_get_pc(), start);
}

TEST_F(memmap, each_add_fills_its_own_lists) {
    const list_operation adds[] = {
        {memmap_add_read_byte, "rb -- -- --"},  {memmap_add_read_word, "-- rw -- --"},
        {memmap_add_write_byte, "-- -- wb --"}, {memmap_add_write_word, "-- -- -- ww"},
        {memmap_add_read, "rb rw -- --"},       {memmap_add_write, "-- -- wb ww"},
        {memmap_add_memory, "rb rw wb ww"},
    };
    for (const auto& [add, lists] : adds) {
        // Starting afresh keeps the regions of earlier rows from answering for this one.
        rebuild_map();
        add(low, high, nullptr, first.data());
        EXPECT_EQ(reach(low, first), lists);
        EXPECT_EQ(m68k_fetch_word(low), no_fetch_region);
    }
}

TEST_F(memmap, each_set_changes_its_own_lists_at_once) {
    const list_operation sets[] = {
        {on_list<memmap_set_list_handler, data_list::read_byte>, "rb -- -- --"},
        {on_list<memmap_set_list_handler, data_list::read_word>, "-- rw -- --"},
        {on_list<memmap_set_list_handler, data_list::write_byte>, "-- -- wb --"},
        {on_list<memmap_set_list_handler, data_list::write_word>, "-- -- -- ww"},
        {memmap_set_read_handler, "rb rw -- --"},
        {memmap_set_write_handler, "-- -- wb ww"},
        {memmap_set_handler, "rb rw wb ww"},
    };
    for (const auto& [set, lists] : sets) {
        map_and_use_first();
        set(low, high, nullptr, second.data());
        // Kinds that the call left alone still go to `first`, whose first word is 0, and so show
        // as dashes.
        EXPECT_EQ(reach(low, second), lists);
    }
}

TEST_F(memmap, each_move_changes_its_own_lists_at_once) {
    const list_operation moves[] = {
        {on_list<memmap_move_list, data_list::read_byte>, "-- rw wb ww"},
        {on_list<memmap_move_list, data_list::write_word>, "rb rw wb --"},
        {memmap_move_read, "-- -- wb ww"},
        {memmap_move_write, "rb rw -- --"},
        {memmap_move, "-- -- -- --"},
    };
    for (const auto& [move, lists_left] : moves) {
        map_and_use_first();
        move(other_low, other_high, nullptr, first.data());
        EXPECT_EQ(reach(low, first), lists_left);
    }
    // The last row moved all four lists, so the whole region now answers at its new place.
    EXPECT_EQ(reach(other_low, first), "rb rw wb ww");
}

TEST_F(memmap, a_handler_can_replace_plain_memory) {
    map_and_use_first();
    memmap_set_handler(low, high, {recording_port::read<'x'>, recording_port::write<'x'>}, &port);
    EXPECT_EQ(reach(low, first), "-- -- -- --");
    // The port returns 0xABCD1200 for this address, so the reads give 0x00 and 0x1200 and count as
    // misses, though the log shows that all four accesses arrived.
    EXPECT_THAT(port.accesses, ElementsAre("rx 100000", "rx 100000", "wx 100000=11", "wx 100000=2222"));
}

TEST_F(memmap, edits_change_every_exact_match_and_nothing_else) {
    map_and_use_first();
    // An edit applies only where it matches a record: these two differ in one bound, the next in
    // the host block, and the one after in the handler.
    memmap_set_handler(low, high - 2, nullptr, second.data());
    memmap_set_handler(low + 2, high, nullptr, second.data());
    memmap_move(other_low, other_high, nullptr, second.data());
    memmap_move(other_low, other_high, recording_port::read<'x'>, first.data());
    memmap_move(other_low, other_high, nullptr, nullptr);  // as in the unused records
    EXPECT_EQ(reach(low, first), "rb rw wb ww");
    EXPECT_EQ(reach(other_low, first), "-- -- -- --");

    // Makes a second record equal to the first. Both must be switched and then moved; one left
    // behind at `low` would read 0 instead of the 0xFFFF of an unmapped address.
    memmap_add_memory(low, high, nullptr, first.data());
    memmap_set_handler(low, high, nullptr, second.data());
    memmap_move(other_low, other_high, nullptr, second.data());
    EXPECT_EQ(access(read_word, low), 0xFFFF);
}

TEST_F(memmap, fetch_regions_can_be_switched_and_moved_between_slices) {
    std::ranges::fill(first, 0x7001);   // MOVEQ #1,D0
    std::ranges::fill(second, 0x7002);  // MOVEQ #2,D0
    memmap_add_fetch(low, high, first.data());
    cpu.pc = low;
    step();
    EXPECT_EQ(cpu.d[0], 1);

    memmap_set_fetch(low, high, second.data());
    // One bound is off, so this must not undo the switch above; otherwise the next step would load
    // 1.
    memmap_set_fetch(low, high - 2, first.data());
    step();
    EXPECT_EQ(cpu.d[0], 2);

    memmap_move_fetch(other_low, other_high, second.data());
    // The PC is still in the old range, which no fetch region covers any more.
    EXPECT_EQ(m68k_run(0), exec_fetch_fault);
    EXPECT_EQ(m68k_fetch_word(other_low), 0x7002);
    EXPECT_EQ(m68k_fetch_word(start), nop);
}

TEST_F(memmap, the_region_added_first_wins) {
    first[0] = 1;
    // `second` starts with 0, so the 1 below can only come from `first`.
    map_block(low, first);
    map_block(low, second);
    EXPECT_EQ(m68k_fetch_word(low), 1);
    EXPECT_EQ(reach(low, first), "rb rw wb ww");
}

TEST_F(memmap, a_seventeenth_region_is_dropped) {
    ASSERT_TRUE(memmap_init());
    map_block(0, ram);
    // RAM is the first region, so n = 16 makes the sixteenth and n = 17 the one too many.
    for (uint32_t n = 2; n <= 17; n++) map_block(n << 16, first);
    EXPECT_EQ(reach(16 << 16, first), "rb rw wb ww");
    EXPECT_EQ(reach(17 << 16, first), "-- -- -- --");
    EXPECT_EQ(m68k_fetch_word(16 << 16), 0);
    EXPECT_EQ(m68k_fetch_word(17 << 16), no_fetch_region);
}

TEST_F(memmap, each_cpu_has_its_own_registers_and_regions) {
    ASSERT_TRUE(memmap_init());
    block third(0x8000);
    block* const own[] = {&first, &second, &third};
    put(start, {0x5279, low >> 16, 0x0000, 0x60F8});  // ADDQ.W #1,low; BRA.S back: 30 cycles
    for (int n = 0; n < 3; n++) {
        // Mapping and reset act on the selected CPU, so each needs its own. They share the RAM,
        // and with it the program and vectors, but `low` leads each to a different block.
        memmap_select_cpu(n);
        map_block(0, ram);
        map_block(low, *own[n]);
        m68k_reset();
    }
    // CPU n runs n + 1 times, interleaved with the others, so its count and its cycles come out
    // right only if its state survives the switches: 1, 2 and 3 loops, 30, 60 and 90 cycles.
    for (const int n : {0, 1, 2, 1, 2, 2}) {
        memmap_select_cpu(n);
        m68k_run(30);
    }
    for (int n = 0; n < 3; n++) {
        memmap_select_cpu(n);
        EXPECT_EQ(own[n]->front(), n + 1);
        EXPECT_EQ(m68k_take_cycles(), 30 * (n + 1));
    }
}

TEST_F(memmap, interrupts_are_autovectored) {
    // The interrupt mask is 0 here; load()'s usual SR of 0x2700 would hold level 6 back.
    load({}, 0x2000);
    EXPECT_EQ(m68k_interrupt(6), interrupt_accepted);
    m68k_flush_interrupts();
    // Level 6 takes vector 24 + 6 = 30, whose handler is at 0x8000 + 0x40 * 30 = 0x8780.
    EXPECT_EQ(m68k_get_pc(), handler_of(30));
}

}  // namespace
}  // namespace tavok
