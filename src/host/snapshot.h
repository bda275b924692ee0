#pragma once

namespace tavok {

// Saves the last picture shown as snap_dir/<game>-<n>.pcx, counting from 0 in each run. False if it was not written;
// the number is used up all the same.
bool save_snapshot();

}  // namespace tavok
