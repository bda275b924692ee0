// Any bytes as a program ROM and a sample ROM, on the whole board with picture and sound.
#include <algorithm>

#include "board/io.h"
#include "common/bytes.h"
#include "fuzz/fuzzed_board.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavok;
    FuzzedDataProvider input(data, size);
    prepare_board(input);
    input_p1 = input.ConsumeIntegral<uint8_t>();
    input_system = input.ConsumeIntegral<uint8_t>();

    // The image is also put at the very end, where the PC can run out of the ROM.
    std::vector<uint8_t> image = input.ConsumeBytes<uint8_t>(sample_rom.size());
    sample_rom.fill(0);
    std::ranges::copy(image, sample_rom.begin());
    swap_bytes(image);
    program_rom.fill(0);
    std::ranges::copy(image, program_rom.begin());
    std::ranges::copy(image, program_rom.end() - (std::ssize(image) + 1) / 2 * 2);

    board_reset_all();
    for (int frame = 0; frame < 3; frame++) {
        board_run_frame(frame != 2);
        render_sound_frame();
    }
    board_colors();
    return 0;
}
