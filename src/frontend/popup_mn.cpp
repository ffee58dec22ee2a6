#include "frontend/popup_mn.h"

namespace game {

void PopupMN::Show() {}

}  // namespace game
