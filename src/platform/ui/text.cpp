#include "platform/ui/text.h"

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"

namespace engine {

void Text::SetText(std::string value) {
    if (value == text_)
        return;
    text_ = std::move(value);
    World& world = World::Current();
    if (world.IsTraced(gameObject().name)) {
        world.trace().Emit("text", {{"name", gameObject().name}, {"text", text_}});
    }
}

}  // namespace engine
