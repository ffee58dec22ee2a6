#pragma once

#include <filesystem>

namespace app {

// `swivel --app-icons FOLDER`: photographs the first skin on the second chair offscreen (no
// display needed) on the sky of the title screen, and writes the home-screen icons the browser
// build's manifest names, icon-192.png and icon-512.png. The racer stays inside the middle
// four-fifths, where a launcher's mask never cuts. Returns the exit code; says why on stderr
// when it fails.
int RunAppIcons(const std::filesystem::path& folder);

}  // namespace app
