#pragma once

#include <functional>

namespace engine {

// The canvas's WebGL context as the browser lends it: a phone takes it away when the page goes
// to the background or runs short of memory, and may give it back later, empty. Only the
// browser build has it.
namespace PageContext {
// `lost` runs when the browser takes the context (asking to have it back), `restored` when it
// gives it back: every GL object must then be made again.
void Watch(std::function<void()> lost, std::function<void()> restored);
bool Lost();
}  // namespace PageContext

}  // namespace engine
