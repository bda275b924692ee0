/*
 * Gives an Allegro bitmap a single owner, which destroys it when it goes.
 */
#pragma once

#include <allegro.h>

#include <memory>

namespace tavok {

struct bitmap_deleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};

using owned_bitmap = std::unique_ptr<BITMAP, bitmap_deleter>;

}  // namespace tavok
