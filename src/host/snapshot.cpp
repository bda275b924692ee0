#include "host/snapshot.h"

#include <array>
#include <string>
#include <vector>

#include "front/files.h"
#include "front/loader.h"
#include "front/options.h"
#include "host/bitmap.h"
#include "host/display.h"
#include "vdp/render.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

int snapshot_number;

// Allegro's own files cut long paths short, give `#` a meaning and lose the error of the last write, so the image is
// made in memory.
bool encode_pcx(BITMAP* picture, std::vector<uint8_t>& encoded) {
    PACKFILE_VTABLE to_memory{};
    to_memory.pf_putc = [](int byte, void* target) {
        static_cast<std::vector<uint8_t>*>(target)->push_back(byte);
        return byte;
    };
    to_memory.pf_fclose = [](void* /*target*/) { return 0; };

    std::array<RGB, PAL_SIZE> colors{};
    get_palette(colors.data());
    PACKFILE* const file = pack_fopen_vtable(&to_memory, &encoded);
    if (!file) return false;
    const bool done = save_pcx_pf(file, picture, colors.data()) == 0;
    pack_fclose(file);
    return done;
}

}  // namespace

bool save_snapshot() {
    const std::string path = snap_dir + '/' + current_game->name + '-' + std::to_string(snapshot_number++) + ".pcx";
    const owned_bitmap picture(create_sub_bitmap(screen_buffer, left_margin, 0, active_width, active_height));
    std::vector<uint8_t> encoded;
    return picture && encode_pcx(picture.get(), encoded) && write_file(path, encoded);
}

}  // namespace tavok
