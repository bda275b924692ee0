// Data accesses: which region serves them, and what a handler sees.
#include "cpu/machine.h"

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Starts on a 64 KB boundary. page_words is the same 64 KB counted in 16-bit words, so a block of
// that size mapped here fills one page exactly and the next one begins at base + 0x10000.
constexpr uint32_t base = 0x100000;
constexpr uint32_t page_words = 0x8000;

using memory = machine;

TEST_F(memory, holds_words_in_host_order_and_ignores_the_top_byte) {
    // A region of a whole page is served from the remembered page after its first access, a smaller one never.
    for (const uint32_t length : {4U, page_words}) {
        block host(length);
        // The second length needs a map without the first one's region: an earlier region wins,
        // and that one points at a block that is gone by now.
        rebuild_map();
        map_block(base, host);
        access(write_long, base, 0x11223344);
        // The sum is 0xAB100004. With the top byte dropped it is base + 4, so the word lands in
        // host[2].
        access(write_word, 0xAB000004 + base, 0x5566);
        access(write_byte, base + 6, 0x77);
        access(write_byte, base + 7, 0x88);
        // An even address is the high half of its host word, whatever the host's byte order: 0x77
        // at +6 and 0x88 at +7 make 0x7788.
        EXPECT_THAT(block(host.begin(), host.begin() + 4), ElementsAre(0x1122, 0x3344, 0x5566, 0x7788));
        EXPECT_EQ(access(read_byte, base), 0x11);
        EXPECT_EQ(access(read_byte, 0xAB000001 + base), 0x22);
        EXPECT_EQ(access(read_word, base + 2), 0x3344);
        EXPECT_EQ(access(read_long, base + 4), 0x55667788);

        // An odd word is the bytes at +2 and -1.
        EXPECT_EQ(access(read_word, base + 1), 0x4411);
        // The two words are put together separately. The one at +1 takes the bytes at 3 and 0,
        // giving 0x4411; the one at +3 takes those at 5 and 2, giving 0x6633.
        EXPECT_EQ(access(read_long, base + 1), 0x44116633);
        // A write uses the same two places as a read: 0xAA goes to byte 3 and 0xBB to byte 0, with
        // the bytes between them untouched.
        access(write_word, base + 1, 0xAABB);
        EXPECT_EQ(access(read_long, base), 0xBB2233AA);
    }
}

// The writes come first, so the reads also show that nothing was kept of them.
TEST_F(memory, unmapped_addresses_read_as_ones) {
    access(write_long, unmapped, 0);
    access(write_byte, unmapped, 0);
    EXPECT_EQ(access(read_byte, unmapped), 0xFF);
    EXPECT_EQ(access(read_word, unmapped), 0xFFFF);
    EXPECT_EQ(access(read_long, unmapped), 0xFFFFFFFF);
}

// The port answers a word with 0x12 and the low byte of the address, and a byte with that low byte
// alone. A long reaches it as two word accesses, hence 0x1208 and 0x120A. Written values are cut
// to size before the handler sees them, so 0x12345678 arrives as 78 or 5678.
TEST_F(memory, a_handler_gets_24_bits_and_gives_only_the_size_asked_for) {
    EXPECT_EQ(access(read_byte, 0xAB000003 + port_address), 0x03);
    EXPECT_EQ(access(read_word, port_address + 5), 0x1205);
    EXPECT_EQ(access(read_long, port_address + 8), 0x1208120A);
    access(write_byte, 0xAB000001 + port_address, 0x12345678);
    access(write_word, port_address + 3, 0x12345678);
    EXPECT_THAT(port.accesses,
                ElementsAre("rb C00003", "rw C00005", "rw C00008", "rw C0000A", "wb C00001=78", "ww C00003=5678"));
}

TEST_F(memory, a_handler_for_one_direction_leaves_the_other_unmapped) {
    constexpr uint32_t read_only = 0x600000, write_only = 0x700000;
    memmap_add_memory(read_only, read_only + 0xFF, recording_port::read<'w'>, &port);
    memmap_add_memory(write_only, write_only + 0xFF, recording_port::write<'w'>, &port);
    access(write_word, read_only, 0x1234);
    EXPECT_EQ(access(read_word, write_only), 0xFFFF);
    EXPECT_EQ(access(read_word, read_only), 0x1200);
    access(write_word, write_only, 0x1234);
    // The list is matched whole, so it also proves that the write to read_only and the read of
    // write_only never reached the port.
    EXPECT_THAT(port.accesses, testing::ElementsAre("rw 600000", "ww 700000=1234"));
}

TEST_F(memory, an_earlier_region_wins_inside_a_page_of_plain_memory) {
    block host(page_words, 0x5555);
    // This must come before map_block, since the first region added wins where two overlap. It
    // covers a single word in the middle of the block's page.
    port.map(base + 0x100, base + 0x101);
    map_block(base, host);
    EXPECT_EQ(access(read_word, base), 0x5555);
    EXPECT_EQ(access(read_word, base + 0x100), 0x1200);

    // The region of a long's first word serves all of it.
    EXPECT_EQ(access(read_long, base + 0xFE), 0x55555555);
    // Here the first word belongs to the port, whose region ends right after it. The second word
    // is therefore looked up anew and comes from the block.
    EXPECT_EQ(access(read_long, base + 0x100), 0x12005555);
}

TEST_F(memory, a_region_may_start_and_end_inside_pages) {
    block host(2 * page_words);
    // Each word holds its own index, so a long at byte offset 2n must read as n followed by n + 1,
    // which is n * 0x10001 + 1. Offset 0x0FEFE gives n = 0x7F7F and the long 0x7F7F7F80.
    for (size_t n = 0; n < host.size(); n++) host[n] = n;
    map_block(base + 0x100, host);
    // With the region starting 0x100 into a page, offsets 0x0FEFE and 0x1FEFE are longs that
    // straddle a page boundary, 0x0FF00 is the first in a new page and 0x1FFFC is the last in the
    // region.
    for (const uint32_t offset : {0x00000, 0x0FEFE, 0x0FF00, 0x10000, 0x1FEFE, 0x1FFFC})
        EXPECT_EQ(access(read_long, base + 0x100 + offset), offset / 2 * 0x10001 + 1) << hex(offset);
    EXPECT_EQ(access(read_word, base + 0xFE), 0xFFFF);
    EXPECT_EQ(access(read_word, base + 0x20100), 0xFFFF);
}

TEST_F(memory, a_long_is_split_at_the_end_of_a_region) {
    block first(page_words), second(page_words);
    map_block(base, first);
    map_block(base + 0x10000, second);
    port.map(base + 0x20000, base + 0x20001);
    for (const uint32_t page : {base, base + 0x10000}) access(0x4690, page);  // NOT.L (A0), to have it remembered

    // Together these are the long 0x0001FFFF. Adding 1 gives 0x00020000, so the carry has to cross
    // from the second block into the first.
    first.back() = 0x0001, second.front() = 0xFFFF;
    access(0xD198, base + 0xFFFE, 1);  // ADD.L D0,(A0)+
    EXPECT_EQ(first.back(), 0x0002);
    EXPECT_EQ(second.front(), 0x0000);
    EXPECT_EQ(cpu.a[0], base + 0x10002);

    // The high word goes to the last word of the second block and the low word to the port. The
    // write at base + 0x20000 then starts in the port and runs out of it, so 0x4444 is lost and
    // reads back as ones.
    access(write_long, base + 0x1FFFE, 0x11112222);
    EXPECT_EQ(access(read_long, base + 0x1FFFE), 0x11111200);
    access(write_long, base + 0x20000, 0x33334444);
    EXPECT_EQ(access(read_long, base + 0x20000), 0x1200FFFF);
    EXPECT_THAT(port.accesses, ElementsAre("ww 120000=2222", "rw 120000", "ww 120000=3333", "rw 120000"));
}

TEST_F(memory, a_long_that_starts_unmapped_writes_its_low_word_but_reads_nothing) {
    // The two directions differ. A write looks up its second word by itself, so 0x2222 reaches the
    // port, but a read whose first word is unmapped gives ones for both halves without asking the
    // port.
    access(write_long, port_address - 2, 0x11112222);
    EXPECT_EQ(access(read_long, port_address - 2), 0xFFFFFFFF);
    EXPECT_THAT(port.accesses, ElementsAre("ww C00000=2222"));
}

TEST_F(memory, a_long_wraps_at_the_top_of_the_address_space) {
    block top(page_words);
    map_block(0xFF0000, top);
    for (const uint32_t address : {0x00FFFFFEU, 0xFFFFFFFEU}) {
        // The value differs between the two addresses, so the second pass cannot succeed on what
        // the first one left. The low word, 0xFFFD both times, wraps round to address 0 and lands
        // in ram[0].
        access(write_long, address, address - 1);
        EXPECT_EQ(top.back(), address >> 16);
        EXPECT_EQ(ram[0], 0xFFFD);
        EXPECT_EQ(access(read_long, address), address - 1);
    }
}

TEST_F(memory, odd_accesses_at_the_end_of_a_region_stay_inside_its_block) {
    for (const uint32_t length : {4U, page_words}) {
        // Reads go to an exact block. Writes go to one with spare words, which must stay clear.
        block exact(length), padded(length + 2);
        // The last byte of the region, at an odd address. A word there would have its high byte at
        // last + 2, beyond the block, and so would the second word of a long at last - 2.
        const uint32_t last = base + 2 * length - 1;
        rebuild_map();
        memmap_add_read(base, last, nullptr, exact.data());
        memmap_add_write(base, last, nullptr, padded.data());
        for (const uint32_t address : {base, last - 2, last})
            for (const uint16_t instruction : {read_word, read_long, write_word, write_long})
                access(instruction, address, 0xFFFFFFFF);
        // All the bits written are ones, so a single byte past the region would show in the spare
        // words.
        EXPECT_THAT(block(padded.end() - 2, padded.end()), Each(0));
    }
}

TEST_F(memory, pc_relative_operands_are_data) {
    // The displacement counts from the extension word: port_address + 2 + 2 is port_address + 4.
    // Code and port share these addresses, so a read through the fetch region would give 0x5555,
    // while the port gives 0x1204.
    block code{0x303A, 0x0002, 0x5555};  // MOVE.W (2,PC),D0
    memmap_add_fetch(port_address, port_address + 5, code.data());
    cpu.pc = port_address;
    step();
    EXPECT_EQ(cpu.d[0], 0x1204);
}

TEST_F(memory, instructions_make_exactly_their_accesses_in_order) {
    // Each entry names direction, size, address and any value written. MOVEM.L to -(A0) shows why
    // order matters: D1 is stored first at C0000C, then D0 below it at C00008, each high word
    // first.
    struct access_case {
        const char* assembly;
        words code;
        std::initializer_list<const char*> accesses;
    };
    // A0 and A7 are C00010, A1 is C00020, and D0 is 11223344.
    const access_case cases[] = {
        {"MOVE.L (A0),-(A1)", {0x2310}, {"rw C00010", "rw C00012", "ww C0001C=1210", "ww C0001E=1212"}},
        {"CLR.L (A0)", {0x4290}, {"ww C00010=0", "ww C00012=0"}},
        {"ST (A0)", {0x50D0}, {"wb C00010=FF"}},
        {"MOVE SR,(A0)", {0x40D0}, {"ww C00010=2700"}},
        {"TST.B (A0)", {0x4A10}, {"rb C00010"}},
        {"CMPI.W #0,(A0)", {0x0C50, 0x0000}, {"rw C00010"}},
        {"BTST #0,(A0)", {0x0810, 0x0000}, {"rb C00010"}},
        {"BSET #4,(A0)", {0x08D0, 0x0004}, {"rb C00010", "wb C00010=10"}},
        {"TAS (A0)", {0x4AD0}, {"rb C00010", "wb C00010=90"}},
        {"ADDQ.L #1,(A0)", {0x5290}, {"rw C00010", "rw C00012", "ww C00010=1210", "ww C00012=1213"}},
        {"LSL.W (A0)", {0xE3D0}, {"rw C00010", "ww C00010=2420"}},
        {"ADDX.W -(A0),-(A1)", {0xD348}, {"rw C0000E", "rw C0001E", "ww C0001E=242C"}},
        {"CMPM.B (A0)+,(A1)+", {0xB308}, {"rb C00010", "rb C00020"}},
        {"MOVEP.L D0,(1,A0)", {0x01C8, 0x0001}, {"wb C00011=11", "wb C00013=22", "wb C00015=33", "wb C00017=44"}},
        {"MOVEM.W (A0),D0/D1", {0x4C90, 0x0003}, {"rw C00010", "rw C00012"}},
        {"MOVEM.L D0/D1,-(A0)", {0x48E0, 0xC000}, {"ww C0000C=0", "ww C0000E=0", "ww C00008=1122", "ww C0000A=3344"}},
        {"LEA (A0),A1", {0x43D0}, {}},
        {"PEA (A1)", {0x4851}, {"ww C0000C=C0", "ww C0000E=20"}},
        {"RTE", {rte}, {"rw C00010", "rw C00012", "rw C00014"}},
    };
    for (const access_case& each : cases) {
        load(each.code);
        // A7 points at the port as well, so that the stack accesses of RTE and PEA are recorded
        // like the others.
        cpu.a[0] = cpu.a[7] = port_address + 0x10;
        cpu.a[1] = port_address + 0x20;
        cpu.d[0] = 0x11223344;
        step();
        // The match is exact, so a superfluous read fails as surely as a missing one. That needs
        // take_accesses to leave nothing behind for the next case.
        EXPECT_THAT(port.take_accesses(), ElementsAreArray(each.accesses)) << each.assembly;
    }
}

}  // namespace
}  // namespace tavok
