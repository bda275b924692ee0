// Writes each fuzzer's first inputs into a folder of its name, under the directory given.
#include <cstdlib>
#include <random>
#include <string>

#include "support/files.h"

namespace tavok {
namespace {

using namespace std::string_literals;

std::string noise(size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(length, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The demo's code and the first of its pictures.
std::string demo_image() {
    const std::string even = contents_of(TAVOK_DEMO_ROMS "/borench/ic32.bin");
    const std::string odd = contents_of(TAVOK_DEMO_ROMS "/borench/ic31.bin");
    std::string image;
    for (size_t n = 0; n < 0x2000; n++) image += {even.at(n), odd.at(n)};
    return image;
}

// Random code with the ports in its address registers, and a handler that steps over whatever traps.
std::string random_program(unsigned seed) {
    std::string image = "\0\xFF\xFF\0\0\0\1\6"s;
    while (image.size() < 0x100) image += "\0\0\1\0"s;
    image += "\x54\xAF\0\2\x4E\x73"s;                          // addq.l #2,2(sp); rte
    image += "\x41\xF9\0\xC0\0\0\x43\xF9\0\xC0\0\4"s;          // lea $C00000,a0; lea $C00004,a1
    image += "\x45\xF9\0\x84\1\1\x47\xF9\0\x88\0\1"s;          // lea $840101,a2; lea $880001,a3
    image += "\x49\xF9\0\xFF\xFF\xF0\x4B\xF9\0\x8C\x0F\xF0"s;  // lea $FFFFF0,a4; lea $8C0FF0,a5
    return image + noise(1024, seed);
}

void write_seeds(const std::filesystem::path& seeds) {
    make_file(seeds / "rom/demo", demo_image());
    for (unsigned n = 0; n < 8; n++) {
        make_file(seeds / "rom" / std::to_string(n), random_program(n));
        make_file(seeds / "chips" / std::to_string(n), noise(512, n));
    }
    for (const bool deflate : {false, true})
        make_zip(seeds / "archive" / std::to_string(deflate),
                 {{"FIRST.BIN", std::string(256, 'x')}, {"second.bin", noise(256, 0)}}, deflate);
    make_file(seeds / "options/all",
              "-vdriver\nvesa2l\n-res\n640\n480\n-depth\n16\n-blur\non\n-scanlines\nno\n-scale\non\n-vsync\noff\n"
              "-throttle\non\n-fps\non\n-skip\n2\n-sound\non\n-sndcard\n1\n-sndrate\n22050\n-swap\non\n-joy\nauto\n"
              "-dipdir\nd\n-zipdir\nz\n-romdir\nr\n-snapdir\ns\n");
}

}  // namespace
}  // namespace tavok

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    tavok::write_seeds(argv[1]);
}
