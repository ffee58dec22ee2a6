#include "content/scenes/player_name.h"

#include <algorithm>

#include "game_base/store_keys.h"
#include "platform/runtime/facades.h"
#include "platform/system/graphemes.h"

namespace content {

namespace {
constexpr float kNameSize = 0.5f;
// About how wide a bold letter is for its height, so that long names can be fitted.
constexpr float kLetterWidth = 0.62f;
}  // namespace

std::string ShownPlayerName() {
    std::string saved = engine::Store::GetString(game::keys::playerName, "");
    return saved.empty() ? "YOU" : saved;
}

void WriteName(engine::Text& label, const std::string& name) {
    const float letters =
        static_cast<float>(std::max<size_t>(1, engine::utf8::GraphemeCount(name)));
    label.fontSize = std::min(kNameSize, kNameLabelWidth / (letters * kLetterWidth));
    label.wrap = false;
    label.SetText(name);
}

}  // namespace content
