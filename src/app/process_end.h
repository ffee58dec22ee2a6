#pragma once

namespace app {

// Whether a run's process ends as soon as its last file is written and closed, leaving the rest
// (the window, the sound device, the heap) to the system, which takes them back faster than
// closing them one by one; the player waits for none of it. Builds under the leak checker tear
// everything down instead, so that a leak is still found.
#ifdef SWIVEL_TEAR_DOWN_AT_EXIT
inline constexpr bool kQuickExit = false;
#else
inline constexpr bool kQuickExit = true;
#endif

// Ends the process with the exit status: at once with kQuickExit (after flushing what was
// printed), else by returning it from main.
int EndProcess(int status);

}  // namespace app
