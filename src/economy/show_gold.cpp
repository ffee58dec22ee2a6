#include "economy/show_gold.h"

#include <string>

#include "economy/user_data.h"

namespace game {

void ShowGold::Start() {
    txtGold = GetComponent<Text>();
    OnShowGold();
    Ref<ShowGold> self(this);
    subscription = UserData::Instance->OnUpdateGold.Add([self] {
        if (self)
            self.Get()->OnShowGold();
    });
    subscribed = true;
}

void ShowGold::OnDestroy() {
    // A scene reload takes the wallet down in the same sweep; then there is nothing to leave.
    if (subscribed && UserData::Instance)
        UserData::Instance->OnUpdateGold.Remove(subscription);
}

void ShowGold::OnShowGold() {
    txtGold->SetText(std::to_string(UserData::Instance->LoadedGold()));
}

}  // namespace game
