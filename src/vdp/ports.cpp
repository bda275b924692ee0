// The VDP's 32 bytes of address space.
#include "sound/sn76489.h"
#include "sound/sound.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

enum class port { data, control, counter, psg, none };

port port_at(uint32_t address) {
    using enum port;
    static constexpr std::array every_four_bytes{data, control, counter, counter, psg, psg, none, none};
    return every_four_bytes[address / 4 % 8];
}

uint16_t read_port(uint32_t address) {
    switch (port_at(address)) {
    case port::data: return vdp_data_read();
    case port::control: return vdp_status_read();
    case port::counter: return vdp_hv_counter();
    default: return 0xFFFF;
    }
}

void write_port(uint32_t address, uint16_t word) {
    if (port_at(address) == port::data) vdp_data_write(word);
    if (port_at(address) == port::control) vdp_control_write(word);
}

}  // namespace

// A byte read is a whole read of which half is kept.
uint32_t vdp_read_byte(uint32_t address, const memory_handler& /*region*/) {
    const uint16_t word = read_port(address);
    return address & 1 ? word & 0xFF : word >> 8;
}

uint32_t vdp_read_word(uint32_t address, const memory_handler& /*region*/) {
    return address & 1 ? 0xFFFF : read_port(address);
}

// The 68000 puts a byte on both halves of its bus.
void vdp_write_byte(uint32_t address, uint32_t value, const memory_handler& /*region*/) {
    const uint8_t byte = value;
    if (port_at(address) != port::psg) write_port(address, byte << 8 | byte);
    else if (address & 1 && sound_enabled) sn76489_write(0, byte);
}

void vdp_write_word(uint32_t address, uint32_t value, const memory_handler& /*region*/) {
    if (!(address & 1)) write_port(address, value);
}

}  // namespace tavok
