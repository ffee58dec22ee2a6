#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace content {

// A dimmed screen with a card telling the player something, and its OK button. The parts are
// named after `name`: "<name>Card", "<name>Text" and "<name>Close".
struct NoticePopup {
    engine::Image& backdrop;
    engine::Image& card;
    engine::Button& close;
};

NoticePopup BuildNoticePopup(const std::string& name, engine::RectTransform& parent,
                             const std::string& text);

}  // namespace content
