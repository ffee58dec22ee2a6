#pragma once

#include <cstdio>

#include "platform/runtime/world.h"

namespace app {

// A few plain lines on what a run did, from its trace: launches, endings, payments, saves.
void PrintRunReport(const engine::World& world, std::FILE* out);

}  // namespace app
