#pragma once

#include <string>

#include "app/command_line.h"
#include "app/script.h"
#include "platform/runtime/world.h"

namespace app {

// The scene a run starts in: --scene when given, else the game's first scene by build index.
// An unknown name gives an empty string.
std::string StartScene(const engine::World& world, const Options& options);

// The script a run plays: --script, or the built-in demo that wins the first level with --demo,
// or none. A script file that cannot be read or parsed gives its error.
struct StartScript {
    std::optional<Script> script;
    std::string error;
};
StartScript LoadStartScript(const Options& options);

}  // namespace app
