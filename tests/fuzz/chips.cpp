// Any sequence of accesses to the VDP and the sound chips, with lines and sound rendered in between.
#include <algorithm>
#include <array>

#include "board/io.h"
#include "fuzz/fuzzed_board.h"
#include "sound/ym3438.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

using source = FuzzedDataProvider&;

uint8_t byte(source input) { return input.ConsumeIntegral<uint8_t>(); }
uint16_t word(source input) { return input.ConsumeIntegral<uint16_t>(); }
// Covers 0xC00000 to 0xC0001F.
uint32_t vdp_address(source input) { return 0xC00000 + byte(input) % 32; }

void write_vdp_byte(source input) {
    // A statement of its own, because the order in which arguments are evaluated is unspecified:
    // one input could otherwise mean different writes with different compilers.
    const uint32_t address = vdp_address(input);
    vdp_write_byte(address, byte(input), {});
}

void write_fm_register(source input) {
    // Chooses one of two pairs of ports. The register number goes to the first port of the pair
    // and its value to the one 2 above.
    const uint32_t port = input.ConsumeBool() ? 0x840101 : 0x840105;
    io_write_byte(port, byte(input), {});
    io_write_byte(port + 2, byte(input), {});
}

// A byte of input modulo the table's size picks the step, so adding, removing or moving an entry
// changes what saved inputs do.
constexpr auto steps = std::to_array<void (*)(source)>({
    [](source input) { vdp_control_write(0x8000 | (word(input) & 0x1FFF)); },
    [](source input) { vdp_write_word(0xC00004, word(input), {}); },
    [](source input) { vdp_write_word(0xC00000, word(input), {}); },
    write_vdp_byte,
    [](source input) { vdp_read_byte(vdp_address(input), {}); },
    [](source input) { vdp_read_word(vdp_address(input), {}); },
    [](source input) { render_line(byte(input) % rendered_lines); },
    write_fm_register,
    [](source input) { ym3438_timer_over(0, input.ConsumeBool()); },
    [](source input) { vdp_write_byte(0xC00011, byte(input), {}); },
    [](source input) { io_write_byte(0x880001, byte(input), {}); },
    [](source) { render_sound_frame(); },
});

}  // namespace
}  // namespace tavok

// Runs one input as a series of steps. Picking a step uses up a byte, so the loop ends, and a step
// that runs out of input gets zeros.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavok;
    FuzzedDataProvider input(data, size);
    prepare_board(input);
    // The process handles many inputs, so the VDP must not keep state from the one before.
    vdp_reset();

    // The input is also what DMA reads and what the uPD7759 plays.
    size = std::min(size, sample_rom.size());
    std::copy_n(data, size, program_rom.begin());
    std::copy_n(data, size, sample_rom.begin());
    while (input.remaining_bytes() > 0) steps[byte(input) % steps.size()](input);
    return 0;
}
