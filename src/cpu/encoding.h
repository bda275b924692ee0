// A row of the opcode map, and how it is turned into specialised handlers.
//
// A pattern spells the opcode word from bit 15 down. Digits are fixed bits. A capital letter is a field for which
// every value gets a handler of its own; a small letter is one that the handler reads at run time.
//
//   RRR   register, quick value or shift count      MMM   mode of the operand whose register is in bits 2-0
//   SS    size: byte, word, long                    DDD   mode of MOVE's destination, whose register is RRR
//   L     size: word, long                          CCCC  condition
//   F     one of two forms of the instruction
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "cpu/flags.h"
#include "cpu/modes.h"
#include "cpu/opcode_table.h"

namespace tavok::m68k {

template <class Visit> constexpr void for_each_subset(uint16_t set, Visit visit) {
    uint16_t subset = 0;
    do {
        visit(subset);
        subset = (subset - set) & set;
    } while (subset != 0);
}

// The bits of a pattern at which one of the symbols stands.
constexpr uint16_t bits_of(std::string_view pattern, std::string_view symbols) {
    uint16_t found = 0;
    for (const char symbol : pattern)
        if (symbol != ' ') found = found << 1 | (symbols.find(symbol) != std::string_view::npos);
    return found;
}

// What follows the opcode word, before the extension words of its addressing modes.
enum class extension { none, word, immediate };

struct encoding {
    consteval encoding(std::string_view pattern, mode_set accepted_modes = modes::no_operand,
                       extension follows = extension::none, size implied = size::word)
        : ones(bits_of(pattern, "1")),
          specialised(bits_of(pattern, "RSLFMDC")),
          free(~bits_of(pattern, "01RSLFMDC")),
          size_field(bits_of(pattern, "S")),
          long_bit(bits_of(pattern, "L")),
          form_bit(bits_of(pattern, "F")),
          has_mode(bits_of(pattern, "M")),
          has_destination(bits_of(pattern, "D")),
          accepted(accepted_modes),
          extra(follows),
          implied_size(implied) {}

    constexpr size size_of(uint16_t word) const {
        if (size_field) return static_cast<size>(1 << (word >> 6 & 3));
        return word & long_bit ? size::longword : implied_size;
    }

    constexpr mode mode_of(uint16_t word) const { return has_mode ? decode_mode(word >> 3 & 7, word & 7) : mode::none; }

    constexpr mode destination_of(uint16_t word) const {
        return has_destination ? decode_mode(word >> 6 & 7, word >> 9 & 7) : mode::none;
    }

    constexpr bool accepts(uint16_t word) const {
        if (size_field && (word & size_field) == size_field) return false;
        if (size_field && size_of(word) == size::byte && mode_of(word) == mode::address_register) return false;
        if (has_destination && !modes::data_alterable.contains(destination_of(word))) return false;
        return accepted.contains(mode_of(word));
    }

    // In mode 7 the register field is part of the mode.
    constexpr uint16_t free_bits_of(uint16_t word) const {
        return has_mode && mode_of(word) >= mode::absolute_word ? free & ~7 : free;
    }

    constexpr int length_of(uint16_t word) const {
        const size s = size_of(word);
        const int first =
            extra == extension::immediate ? extension_words(mode::immediate, s) : extra == extension::word;
        return 1 + first + extension_words(mode_of(word), s) + extension_words(destination_of(word), s);
    }

    // Visits the lowest opcode word of each handler.
    template <class Visit> constexpr void for_each_shape(Visit visit) const {
        for_each_subset(specialised | (has_mode ? 7 : 0), [&](uint16_t subset) {
            const uint16_t word = ones | subset;
            if (accepts(word) && !(word & free_bits_of(word))) visit(word);
        });
    }

    uint16_t ones, specialised, free;
    uint16_t size_field, long_bit, form_bit;
    bool has_mode, has_destination;
    mode_set accepted;
    extension extra;
    size implied_size;
};

// The fields of one opcode word, as constants to specialise a handler with.
template <const encoding& Row, uint16_t Word> struct fields {
    static constexpr m68k::size size = Row.size_of(Word);
    static constexpr m68k::mode mode = Row.mode_of(Word);
    static constexpr m68k::mode destination = Row.destination_of(Word);
    static constexpr m68k::condition condition = static_cast<m68k::condition>(Word >> 8 & 15);
    static constexpr int reg = Word >> 9 & 7;
    static constexpr bool form = Word & Row.form_bit;
};

// Quick values and shift counts run from 1 to 8.
constexpr int one_to_eight(int field) { return field == 0 ? 8 : field; }

template <const encoding& Row> consteval auto shapes_of() {
    constexpr size_t count = [] {
        size_t found = 0;
        Row.for_each_shape([&](uint16_t) { found++; });
        return found;
    }();
    std::array<uint16_t, count> words{};
    size_t at = 0;
    Row.for_each_shape([&](uint16_t word) { words[at++] = word; });
    return words;
}

template <const encoding& Row> constexpr auto shapes = shapes_of<Row>();

template <const encoding& Row, class Pick, size_t... Shape>
consteval std::array<handler, sizeof...(Shape)> handlers_of(std::index_sequence<Shape...> /*shapes*/) {
    return {Pick{}(fields<Row, shapes<Row>[Shape]> {})...};
}

// Enters a row into the opcode table. `Pick` takes the `fields` of a word and returns its handler.
template <const encoding& Row, class Pick> void install(Pick /*pick*/) {
    static constexpr auto handlers = handlers_of<Row, Pick>(std::make_index_sequence<shapes<Row>.size()>{});
    for (size_t n = 0; n < handlers.size(); n++) {
        const uint16_t word = shapes<Row>[n];
        install_handler(handlers[n], word, Row.free_bits_of(word), Row.length_of(word));
    }
}

// The same for a row with one handler.
template <const encoding& Row, handler Routine> void install() {
    install<Row>([](auto) { return Routine; });
}

}  // namespace tavok::m68k
