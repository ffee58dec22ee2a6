#include "economy/skin_mn.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "economy/user_data.h"
#include "game_base/data_base.h"
#include "game_base/store_keys.h"

namespace game {

namespace {

// The positional merge shared by skins and chairs. A saved list shorter than the catalogue
// (entries added since the save) leaves the new entries with their catalogue flags.
template <class Entry, class Saved>
void MergeSaved(std::vector<Entry>& listData, const std::vector<Saved>& listSave, Entry*& current) {
    const std::size_t shared = std::min(listData.size(), listSave.size());
    for (std::size_t i = 0; i < shared; ++i) {
        listData[i].isLock = listSave[i].isLock;
        listData[i].isCurrent = listSave[i].isCurrent;
        if (listData[i].isCurrent)
            current = &listData[i];
    }
}

template <class Saved, class Entry>
std::vector<Saved> FlagsOf(const std::vector<Entry>& entries) {
    std::vector<Saved> saved;
    saved.reserve(entries.size());
    for (const Entry& entry : entries)
        saved.push_back({entry.isLock, entry.isCurrent});
    return saved;
}

// The lists hold pointers into the catalogue, so a copy of an entry would be changed and saved
// nowhere: refuse it loudly.
template <class Entry>
void RequireEntryOf(const std::vector<Entry>& list, const Entry& entry, const char* operation) {
    const bool owned =
        std::any_of(list.begin(), list.end(), [&](const Entry& e) { return &e == &entry; });
    if (!owned) {
        throw std::logic_error(std::string("SkinMN::") + operation + ": \"" + entry.name +
                               "\" is not an entry of the catalogue (pass the entry, not a copy)");
    }
}

// The charge for a price; the lowest int has no positive twin, so it charges the highest.
int Charge(int price) {
    return price == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -price;
}

}  // namespace

void SkinMN::Start() {
    EnsureLoaded();
}

void SkinMN::EnsureLoaded() {
    if (loaded_)
        return;
    const SkinData& data = Catalogue();
    if (data.ListCommonSkin.empty() || data.ListCommonChair.empty()) {
        throw std::logic_error("SkinMN on \"" + gameObject().name +
                               "\": the catalogue needs at least one skin and one chair");
    }
    loaded_ = true;
    LoadData();
    LoadChairsData();
    RandomSkinList();
    RandomChairList();
}

SkinData& SkinMN::Catalogue() const {
    if (!Data)
        throw std::logic_error("SkinMN on \"" + gameObject().name + "\" has no catalogue Data");
    return *Data;
}

void SkinMN::LoadData() {
    std::vector<Skin>& skins = Catalogue().ListCommonSkin;
    if (auto saved = DataBase<SkinDataSave>::Read(keys::skin))
        LoadData(skins, saved->ListCommonSkin);
    if (currentSkin)
        return;
    for (Skin& skin : skins)
        skin.isCurrent = false;
    currentSkin = &skins.front();
    currentSkin->isCurrent = true;
}

void SkinMN::LoadChairsData() {
    std::vector<Chairs>& chairs = Catalogue().ListCommonChair;
    if (auto saved = DataBase<ChairDataSave>::Read(keys::chair)) {
        LoadChairsData(chairs, saved->ListCommonChair);
    }
    if (currentChair)
        return;
    // The default chair stays unflagged until one is chosen in the shop.
    currentChair = &chairs.front();
}

void SkinMN::LoadData(std::vector<Skin>& listData, const std::vector<SkinSave>& listSave) {
    MergeSaved(listData, listSave, currentSkin);
}

void SkinMN::LoadChairsData(std::vector<Chairs>& listData,
                            const std::vector<ChairsSave>& listSave) {
    MergeSaved(listData, listSave, currentChair);
}

void SkinMN::Save() {
    const SkinData& data = Catalogue();
    const SkinDataSave skinSave{FlagsOf<SkinSave>(data.ListCommonSkin),
                                FlagsOf<ChairsSave>(data.ListCommonChair)};
    const ChairDataSave chairSave{FlagsOf<ChairsSave>(data.ListCommonChair)};
    DataBase<SkinDataSave>::Save(keys::skin, skinSave);
    DataBase<ChairDataSave>::Save(keys::chair, chairSave);
}

Skin& SkinMN::GetCurrentSkin() {
    EnsureLoaded();
    return *currentSkin;
}

Chairs& SkinMN::GetCurrentChair() {
    EnsureLoaded();
    return *currentChair;
}

bool SkinMN::CanUnlock(int price) {
    return UserData::Instance->LoadedGold() >= price;
}

template <class Entry>
void SkinMN::Unlock(std::vector<Entry> SkinData::*list, Entry& entry, int price,
                    const char* operation) {
    EnsureLoaded();
    RequireEntryOf(Catalogue().*list, entry, operation);
    // The gold and the unlock are saved together, or neither is.
    engine::Store::Transaction purchase;
    UserData::Instance->UpdateGold(Charge(price));
    entry.isLock = false;
    Save();
}

template <class Entry>
void SkinMN::Select(std::vector<Entry> SkinData::*list, Entry*& current, Entry& entry,
                    const char* operation) {
    EnsureLoaded();
    RequireEntryOf(Catalogue().*list, entry, operation);
    current->isCurrent = false;
    current = &entry;
    current->isCurrent = true;
    Save();
}

void SkinMN::UnLockSkin(Skin& skin, int price) {
    engine::Debug::Log("UnlockSkin");
    Unlock(&SkinData::ListCommonSkin, skin, price, "UnLockSkin");
}

void SkinMN::UnlockChair(Chairs& chair, int price) {
    Unlock(&SkinData::ListCommonChair, chair, price, "UnlockChair");
}

void SkinMN::UpdateCurrSkin(Skin& skin) {
    Select(&SkinData::ListCommonSkin, currentSkin, skin, "UpdateCurrSkin");
}

void SkinMN::UpdateCurrChair(Chairs& chair) {
    Select(&SkinData::ListCommonChair, currentChair, chair, "UpdateCurrChair");
}

int SkinMN::GetPrice() const {
    return Catalogue().priceUnlock;
}

std::vector<Skin>& SkinMN::GetSkins(SkinType /*type*/) {
    return Catalogue().ListCommonSkin;
}

std::vector<Chairs>& SkinMN::GetCHairs(ChairType /*type*/) {
    return Catalogue().ListCommonChair;
}

void SkinMN::RandomSkinList() {
    for (Skin& skin : Catalogue().ListCommonSkin)
        listRandom.push_back(&skin);
}

void SkinMN::RandomChairList() {
    // Chairs unlocked later join the pool only when a new SkinMN starts.
    for (Chairs& chair : Catalogue().ListCommonChair) {
        if (!chair.isLock)
            listRandomChair.push_back(&chair);
    }
}

void SkinMN::RemovePlayerSkin(Skin& skin) {
    EnsureLoaded();
    RequireEntryOf(Catalogue().ListCommonSkin, skin, "RemovePlayerSkin");
    const auto inPool = [this](const Skin* s) {
        return std::find(listRandom.begin(), listRandom.end(), s) != listRandom.end();
    };
    if (auto found = std::find(listRandom.begin(), listRandom.end(), &skin);
        found != listRandom.end()) {
        listRandom.erase(found);
    }
    RemovedSkins.push_back(&skin);
    for (Skin* removed : RemovedSkins) {
        if (!removed->isCurrent && !inPool(removed))
            listRandom.push_back(removed);
    }

    // A fresh random key per skin, sorted: a uniformly random order.
    std::vector<std::pair<engine::Guid, Skin*>> keyed;
    keyed.reserve(listRandom.size());
    for (Skin* s : listRandom)
        keyed.emplace_back(engine::Random::NewGuid(), s);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        listRandom[i] = keyed[i].second;
}

Skin& SkinMN::GetRandomSkin(int botID) {
    EnsureLoaded();
    // A catalogue of one skin leaves the pool empty once the player wears it.
    if (listRandom.empty())
        return Catalogue().ListCommonSkin.front();
    const std::size_t index = botID > 0 ? static_cast<std::size_t>(botID - 1) : 0;
    // More bots than spare skins: start the pool over rather than read past its end.
    return *listRandom[index % listRandom.size()];
}

Chairs& SkinMN::GetRandomChairs() {
    EnsureLoaded();
    if (listRandomChair.empty())
        return Catalogue().ListCommonChair.front();
    const int count = static_cast<int>(listRandomChair.size());
    return *listRandomChair[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

}  // namespace game
