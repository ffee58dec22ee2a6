#pragma once

#include <string>

#include "app/command_line.h"
#include "app/frames/script.h"
#include "platform/runtime/world.h"

namespace app {

// The scene a run starts in: --scene when given, else the game's first scene by build index.
// An unknown name gives an empty string.
std::string StartScene(const engine::World& world, const Options& options);

// The --script file a run plays, read before the world exists, as its start lines shape the world;
// none without --script. A file that cannot be read or parsed gives its error.
struct StartScript {
    std::optional<Script> script;
    std::string error;
};
StartScript LoadScriptFile(const Options& options);

// The built-in script --demo plays when the run starts in `scene`: it wins the first level (from
// launch it first answers the terms, or on a returning player's save waits out the longer start).
Script DemoScript(engine::World& world, const std::string& scene);

}  // namespace app
