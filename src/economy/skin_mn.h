#pragma once

#include <memory>
#include <vector>

#include "economy/skin_data.h"
#include "economy/skin_data_save.h"
#include "game_base/singleton.h"

namespace game {

// The skin and chair catalogue at run time: which entries are unlocked and selected (saved under
// "skin" and "chair"), and the pools the bots are dressed from. Every list below points into
// Data, which owns the entries.
class SkinMN : public Singleton<SkinMN> {
public:
    std::shared_ptr<SkinData> Data;
    Skin* currentSkin = nullptr;
    Chairs* currentChair = nullptr;
    std::vector<Chairs*> listRandomChair;
    std::vector<Skin*> listRandom;
    // Every skin RemovePlayerSkin took out, in order, repeats kept.
    std::vector<Skin*> RemovedSkins;

    void Start() override;
    // The racers and the shop may reach the catalogue before its Start: whoever comes first
    // runs the start-up steps, once.
    void EnsureLoaded();

    void LoadData();
    void LoadChairsData();
    // Copies the saved flags onto the entries by position; the last entry saved as current wins.
    void LoadData(std::vector<Skin>& listData, const std::vector<SkinSave>& listSave);
    void LoadChairsData(std::vector<Chairs>& listData, const std::vector<ChairsSave>& listSave);
    // Writes "skin", then "chair".
    void Save();

    Skin& GetCurrentSkin();
    Chairs& GetCurrentChair();
    bool CanUnlock(int price);
    // Charge the price and unlock; neither checks the balance (callers ask CanUnlock first).
    void UnLockSkin(Skin& skin, int price);
    void UnlockChair(Chairs& chair, int price);
    void UpdateCurrSkin(Skin& skin);
    void UpdateCurrChair(Chairs& chair);
    int GetPrice() const;
    // The whole list: entries carry no rarity, so the type is not consulted.
    std::vector<Skin>& GetSkins(SkinType type);
    std::vector<Chairs>& GetCHairs(ChairType type);

    void RandomSkinList();
    void RandomChairList();
    // Takes the player's skin out of the bots' pool, returns skins the player has since
    // changed away from, and reshuffles.
    void RemovePlayerSkin(Skin& skin);
    // botID is the bots' live counter (PlayerBOT::botID): the n-th bot alive wears pool entry n-1.
    Skin& GetRandomSkin(int botID);
    Chairs& GetRandomChairs();

private:
    SkinData& Catalogue() const;
    // The one body of each skin and chair twin above.
    template <class Entry>
    void Unlock(std::vector<Entry> SkinData::*list, Entry& entry, int price, const char* operation);
    template <class Entry>
    void Select(std::vector<Entry> SkinData::*list, Entry*& current, Entry& entry,
                const char* operation);

    bool loaded_ = false;
};

}  // namespace game
