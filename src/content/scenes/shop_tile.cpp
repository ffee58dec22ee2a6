/*
 * Builds the templates that skin and chair tiles are made from. Both go through the same two
 * steps: BuildTile lays out the object tree and returns pointers to its parts, then Wire adds the
 * item component, hands it those parts and sends the button's taps to its select method.
 * TileNames, also added by Wire, renames the tile and its parts when the tile wakes, so the names
 * given while building serve as the endings of the final part names.
 */
#include "content/scenes/shop_tile.h"

#include "content/art/ui_art.h"
#include "content/scenes/ui_kit.h"
#include "platform/runtime/world.h"

namespace content {

namespace {
using engine::RectTransform;
using glm::vec2;
namespace pal = ui::palette;
using ui::kCentre;
using ui::kTop;

constexpr vec2 kTileSize{200, 240};

// The parts every tile has, for the tile class to take.
struct TileParts {
    RectTransform* root = nullptr;
    engine::Button* button = nullptr;
    engine::Image* picture = nullptr;
    engine::Image* lock = nullptr;
    engine::Image* select = nullptr;
    engine::Text* price = nullptr;
    engine::Text* noCoins = nullptr;
};

// Nothing here depends on the kind of item. The picture and the price are placeholders; the tick
// and the gold notice start switched off, while the lock starts on.
TileParts BuildTile(const std::string& name) {
    TileParts t;
    RectTransform& root = engine::CreateUiObject(name);
    root.sizeDelta = kTileSize;
    t.root = &root;
    engine::Image& card = ui::Card("Card", root, kTileSize, pal::cardTop, pal::cardBottom, 26);
    ui::Fill(engine::RequireRect(card));
    // The card is the button's face; the parts above it let the pointer through to it.
    card.raycastTarget = true;
    t.button = &root.gameObject().AddComponent<engine::Button>();
    t.button->targetGraphic = engine::Ref<engine::Graphic>(&card);
    t.picture = &ui::Picture("Picture", root, art::LockedPicture(), {172, 172});
    // Centred 98 below the top and 172 tall, the picture covers 12 to 184 of the tile's 240,
    // leaving the strip beneath for the price.
    ui::Place(engine::RequireRect(*t.picture), kTop, {0, -98}, {172, 172});
    t.lock = &ui::Picture("Lock", root, art::LockIcon(), {84, 84});
    ui::Place(engine::RequireRect(*t.lock), kTop, {0, -98}, {84, 84});
    engine::Image& coin = ui::Picture("PriceCoin", root, art::Coin(), {36, 36});
    ui::Place(engine::RequireRect(coin), {0.5f, 0.0f}, {-62, 30}, {36, 36});
    t.price = &ui::Label("Price", root, "0", 34, pal::ink, {130, 46}, false);
    // The box starts at 28 - 65 = -37 from the middle and the coin ends at -62 + 18 = -44, so
    // left-aligned digits begin just beside the coin whatever their number.
    ui::Place(engine::RequireRect(*t.price), {0.5f, 0.0f}, {28, 30}, {130, 46});
    t.price->alignment = engine::TextAlign::MiddleLeft;
    t.price->bold = true;
    t.select = &ui::Picture("Select", root, art::TickBadge(), {62, 62});
    ui::Place(engine::RequireRect(*t.select), {1, 1}, {-16, -16}, {62, 62});
    t.select->gameObject().SetActive(false);
    t.noCoins = &ui::Label("NoCoins", root, "Not enough gold!", 34, engine::Hex(0xff4d5e),
                           {190, 110}, true);
    ui::Place(engine::RequireRect(*t.noCoins), kCentre, {0, 10}, {190, 110});
    t.noCoins->gameObject().SetActive(false);
    return t;
}

template <class Item>
Item& Wire(const TileParts& t, const char* prefix, void (Item::*tap)()) {
    // TileNames::Awake reads the prefix, so it has to be set before the tile wakes.
    t.root->gameObject().AddComponent<TileNames>().prefix = prefix;
    Item& item = t.root->gameObject().AddComponent<Item>();
    item.img = t.picture;
    item.imgLock = t.lock->gameObject();
    item.imgSelect = t.select->gameObject();
    item.priceText = t.price;
    item.no_Coins = t.noCoins;
    t.button->onClick.AddListener(item, tap);
    return item;
}
}  // namespace

// The sibling index is read once, here, so the tile must already sit in its container; moving it
// later does not rename it.
void TileNames::Awake() {
    const std::string name = prefix + std::to_string(transform().GetSiblingIndex());
    std::vector<std::string> names{name};
    gameObject().name = name;
    for (engine::Transform* part : transform().children()) {
        // The short name is read before it is overwritten: "Lock" under "ChairTile3" becomes
        // "ChairTile3Lock". Only direct children are renamed.
        part->gameObject().name = name + part->gameObject().name;
        names.push_back(part->gameObject().name);
    }
    engine::World& world = engine::World::Current();
    // A shop opened again names its tiles the same: each name is listed once.
    if (!world.IsTraced(name))
        world.TraceNames(names);
    TracedLife::Awake();
}

engine::Template<game::SkinItem> SkinTileTemplate() {
    return engine::ObjectTemplate("SkinTile", []() -> engine::GameObject& {
        TileParts t = BuildTile("SkinTile");
        Wire<game::SkinItem>(t, "SkinTile", &game::SkinItem::SelectItem);
        return t.root->gameObject();
    });
}

engine::Template<game::ChairItem> ChairTileTemplate() {
    return engine::ObjectTemplate("ChairTile", []() -> engine::GameObject& {
        TileParts t = BuildTile("ChairTile");
        Wire<game::ChairItem>(t, "ChairTile", &game::ChairItem::SelectChairItem);
        return t.root->gameObject();
    });
}

}  // namespace content
