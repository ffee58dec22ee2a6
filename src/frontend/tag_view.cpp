#include "frontend/tag_view.h"

#include <string>

#include "frontend/sound_mn.h"

namespace game {

bool TagView::IsView(int index) const {
    return index >= 0 && index < static_cast<int>(Views.size()) &&
           Views[static_cast<size_t>(index)];
}

void TagView::ShowTag(int index) {
    // A tab button bound to a tab that is not there would read past the views.
    if (!IsView(index)) {
        Debug::Log("TagView on " + gameObject().name + " has no view " + std::to_string(index) +
                   " (it has " + std::to_string(Views.size()) + ")");
        return;
    }
    onShowTag.Invoke(index);
    SoundMN::Click();
    if (IsView(currView))
        Views[static_cast<size_t>(currView)]->SetActive(false);
    Views[static_cast<size_t>(index)]->SetActive(true);
    currView = index;
}

}  // namespace game
