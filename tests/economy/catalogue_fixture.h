#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/skin_mn.h"
#include "economy/user_data.h"
#include "game_base/store_keys.h"
#include "support/world_fixture.h"

namespace testing_support {

// A world whose "Main" scene holds a wallet and a catalogue built fresh from `makeData` on every
// load, as a new app start builds its catalogue from the content file.
class CatalogueTest : public WorldTest {
protected:
    CatalogueTest() {
        world->scenes().Register("Main", 2, [this] {
            engine::GameObject& managers = engine::CreateGameObject("Managers");
            managers.AddComponent<game::UserData>();
            managers.AddComponent<game::SkinMN>().Data = makeData();
        });
    }

    // Skin i and chair i cost 100 * i; entry 0 of each is unlocked, the rest locked.
    static std::shared_ptr<game::SkinData> MakeData(int skins, int chairs) {
        auto data = std::make_shared<game::SkinData>();
        data->priceUnlock = 50;
        for (int i = 0; i < skins; ++i)
            Fill(data->ListCommonSkin.emplace_back(), "skin", i);
        for (int i = 0; i < chairs; ++i)
            Fill(data->ListCommonChair.emplace_back(), "chair", i);
        return data;
    }

    // Loads the scene and runs its first frame, so both managers have started.
    game::SkinMN& StartMain() {
        world->LoadSceneNow("Main");
        Frames(1);
        return *game::SkinMN::Instance.get();
    }
    game::SkinMN& Reload() {
        world->LoadScene("Main");
        Frames(2);
        return *game::SkinMN::Instance.get();
    }

    std::string Stored(const std::string& key) const { return world->store().GetString(key); }

    // Index of an entry within its catalogue list.
    template <class Entry>
    static int IndexOf(const std::vector<Entry>& list, const Entry* entry) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (&list[i] == entry)
                return static_cast<int>(i);
        }
        return -1;
    }

    std::function<std::shared_ptr<game::SkinData>()> makeData = [] { return MakeData(3, 3); };

private:
    static void Fill(game::CatalogueEntry& entry, const std::string& kind, int i) {
        entry.name = kind + std::to_string(i);
        entry.priceUnlock = 100 * i;
        entry.isLock = i != 0;
    }
};

}  // namespace testing_support
