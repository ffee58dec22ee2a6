#pragma once

#include <string>

#include "economy/skin_data.h"
#include "economy/skin_mn.h"
#include "frontend/sound_mn.h"
#include "game_base/engine_access.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// What a skin tile and a chair tile share: the picture, the lock and selection marks, the price
// and the "no coins" notice, and the tap rule. `Tile` is the tile class itself, so each kind
// keeps its own selection mark, and `Entry` the kind of catalogue entry it shows. A tile class
// says how its entry is bound, selected, charged and previewed.
template <class Tile, class Entry>
class CatalogueTile : public Component {
public:
    // The tile of this kind that shows the selection mark; it counts as none once destroyed, so
    // it may outlive the shop.
    static inline ProcessStatic<Ref<Tile>> currSelectItem;

    Ref<Image> img;
    Ref<GameObject> imgSelect;
    Ref<GameObject> imgLock;
    Ref<Text> priceText;
    Ref<Text> no_Coins;

    // Flashes the notice: shown 0.12 s after the tap, for 0.175 s, in game time.
    Routine No_Coin() {
        co_await WaitForSeconds{0.12};
        no_Coins->gameObject().SetActive(true);
        co_await WaitForSeconds{0.175};
        no_Coins->gameObject().SetActive(false);
    }

protected:
    virtual Entry* Bound() const = 0;
    virtual bool IsCurrent(const Entry& entry) const = 0;
    virtual std::string PriceLabel(const Entry& entry) const = 0;
    // The catalogue's selection and the shop's preview.
    virtual void Choose(Entry& entry) = 0;
    // The catalogue's charge and unlock.
    virtual void Buy(Entry& entry) = 0;

    void Draw() {
        const Entry* entry = Bound();
        if (!entry)
            return;
        if (!entry->isLock)
            UnlockSkin();
        if (IsCurrent(*entry))
            ShowSelectItem();
        priceText->SetText(PriceLabel(*entry));
    }

    void Tap() {
        SoundMN::SelectSkin();
        no_Coins->gameObject().SetActive(false);
        Entry* entry = Bound();
        if (!entry)
            return;
        if (!entry->isLock) {
            ShowSelectItem();
            Choose(*entry);
            return;
        }
        if (!SkinMN::Instance->CanUnlock(entry->priceUnlock)) {
            StartRoutine(No_Coin());
            return;
        }
        // A purchase that goes through says nothing about missing coins.
        entry->isLock = false;
        UnlockSkin();
        Buy(*entry);
    }

private:
    void UnlockSkin() {
        imgLock->SetActive(false);
        img->sprite = Bound()->sprite;
        img->preserveAspect = true;
    }

    void ShowSelectItem() {
        if (Tile* marked = currSelectItem.get().Get())
            marked->imgSelect->SetActive(false);
        currSelectItem = Ref<Tile>(static_cast<Tile*>(this));
        imgSelect->SetActive(true);
    }
};

}  // namespace game
