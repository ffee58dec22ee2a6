/*
 * Builds the chair tiles once the saved lock flags are loaded, since each tile draws itself when
 * bound.
 */
#include "economy/load_chairs.h"

#include "economy/skin_mn.h"

namespace game {

void LoadChairs::Start() {
    CreateChairItem();
}

void LoadChairs::CreateChairItem() {
    SkinMN::Instance->EnsureLoaded();
    for (Chairs& chair : SkinMN::Instance->Data->ListCommonChair)
        Instantiate(preItem, gameObject()).SetChairData(&chair);
}

}  // namespace game
