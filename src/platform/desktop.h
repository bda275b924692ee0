// Unlike a DOS machine's, a desktop's screen can go away while the program runs: at a logout, or with a dropped link.
#pragma once

namespace tavok {

// The handler must end the program. It may be called on any thread, and on several at once.
void on_display_lost(void (*handler)());

}  // namespace tavok
