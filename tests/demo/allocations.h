#pragma once

namespace tavok {

// The calls of operator new so far. allocations.cpp replaces it for the whole program.
inline long allocations;

}  // namespace tavok
