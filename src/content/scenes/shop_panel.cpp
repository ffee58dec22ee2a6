/*
 * Builds the shop screen as a template: a top bar, a preview of the chosen item and two tabs of
 * tiles. One SkinSelectMN component on the panel ties them together: the home and video buttons
 * call it, the preview gives it the stand to fill, and the tab switcher tells it which tab is
 * shown. It therefore has to exist before any of the three builders runs.
 */
#include "content/scenes/shop_panel.h"

#include "content/art/catalogue_art.h"
#include "content/art/preview_stand.h"
#include "content/art/ui_art.h"
#include "content/components/animated_button.h"
#include "content/scenes/shop_tile.h"
#include "content/scenes/ui_kit.h"
#include "economy/load_chairs.h"
#include "economy/load_skins.h"
#include "economy/show_gold.h"
#include "economy/skin_select_mn.h"
#include "frontend/tag_view.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using engine::Hex;
using engine::RectTransform;
using glm::vec2;
namespace pal = ui::palette;
using ui::kCentre;
using ui::kTop;
using ui::Rect;

// The preview is rendered at this size and shown in a 400 by 400 box.
constexpr int kPreviewPixels = 512;

void BuildTopBar(RectTransform& panel, game::SkinSelectMN& shop) {
    engine::Button& home =
        ui::StyledButton("HomeButton", panel, "", {110, 110}, pal::blueTop, pal::blueBottom);
    ui::Place(Rect(home), {0, 1}, {80, -78}, {110, 110});
    ui::Place(Rect(ui::Picture("HomeIcon", Rect(home), art::HomeIcon(), {70, 70})), kCentre, {0, 4},
              {70, 70});
    Animate(home, shop, &game::SkinSelectMN::btnHome);

    ui::Place(Rect(ui::Label("ShopTitle", panel, "SHOP", 76, pal::white, {300, 100}, true)), kTop,
              {0, -78}, {300, 100});

    engine::Image& pill = ui::Card("ShopGoldCounter", panel, {230, 78}, Hex(0x23324f, 0.85f),
                                   Hex(0x141d33, 0.85f), 36);
    ui::Place(Rect(pill), {1, 1}, {-135, -78}, {230, 78});
    // The counter is only for show, so it lets touches through.
    pill.raycastTarget = false;
    ui::Place(Rect(ui::Picture("ShopGoldIcon", Rect(pill), art::Coin(), {64, 64})), {0, 0.5f},
              {40, 3}, {64, 64});
    engine::Text& gold =
        ui::Label("ShopGoldLabel", Rect(pill), "0", 40, pal::gold, {140, 60}, true);
    ui::Place(Rect(gold), {0, 0.5f}, {142, 3}, {140, 60});
    // Left alignment keeps the first digit beside the coin as the number grows longer.
    gold.alignment = engine::TextAlign::MiddleLeft;
    gold.gameObject().AddComponent<game::ShowGold>();
}

void BuildPreview(RectTransform& panel, game::SkinSelectMN& shop) {
    engine::Image& frame =
        ui::Card("PreviewFrame", panel, {460, 400}, Hex(0xdcecff), Hex(0x8fb2e0), 40);
    ui::Place(Rect(frame), kTop, {0, -370}, {460, 400});
    engine::Image& floor = ui::Picture("PreviewFloor", Rect(frame), art::FloorShadow(), {260, 60});
    // Lets the shadow stretch to the flat 260 by 60 box whatever its own proportions.
    floor.preserveAspect = false;
    ui::Place(Rect(floor), kCentre, {0, -142}, {260, 60});
    RectTransform& shown = engine::CreateUiObject("PreviewImage", Rect(frame));
    ui::Place(shown, kCentre, {0, 0}, {400, 400});
    auto& picture = shown.gameObject().AddComponent<engine::RawImage>();
    picture.raycastTarget = false;
    // One call yields both halves of the preview: the texture the image shows and the stand handed
    // to the shop as its Container. They must come from the same stand, or the picture would not
    // show what the shop puts there.
    PreviewStand stand = BuildPreviewStand(Rect(frame).transform(), kPreviewPixels);
    picture.texture = stand.picture;
    shop.Container = *stand.stand;

    engine::Button& video = ui::StyledButton("ShopAdButton", Rect(frame), "", {190, 84},
                                             pal::purpleTop, pal::purpleBottom);
    ui::Place(Rect(video), {1, 1}, {-100, -52}, {190, 84});
    ui::Place(Rect(ui::Picture("ShopAdIcon", Rect(video), art::VideoIcon(), {54, 54})), kCentre,
              {-58, 4}, {54, 54});
    // The amount is fixed text; nothing here ties it to what Double_by_AD does, so a change to one
    // needs a look at the other.
    ui::Place(Rect(ui::Label("ShopAdLabel", Rect(video), "+200", 40, pal::white, {110, 70}, true)),
              kCentre, {30, 4}, {110, 70});
    Animate(video, shop, &game::SkinSelectMN::Double_by_AD);
}

// A tab's grid of tiles: a scroll view whose content lays the tiles out three to a row.
RectTransform& BuildView(const std::string& name, RectTransform& panel) {
    engine::ScrollRect& view = engine::CreateScrollView(name, panel);
    RectTransform& rect = Rect(view);
    // Anchored along the panel's bottom edge and stretched across its width, so the -40 below
    // means 40 narrower than the panel.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.pivot = {0.5f, 0};
    const float bottom = ui::AboveTheBanner();
    // The top edge stays at 590 whatever the banner takes: a bottom of 100 gives a height of 490,
    // from 100 to 590. The tabs sit just above at a fixed 640, so they need no adjusting.
    rect.sizeDelta = {-40, 590 - bottom};
    rect.SetAnchoredPosition({0, bottom});
    view.GetComponent<engine::Image>()->color = Hex(0xffffff, 0.12f);
    auto& grid = *view.content->GetComponent<engine::LayoutGroup>();
    grid.arrangement = engine::LayoutGroup::Arrangement::Grid;
    // Three cells, two gaps and the side padding need 3 x 200 + 2 x 16 + 2 x 14 = 660 units of
    // width; check that sum before changing any of them.
    grid.cellSize = {200, 240};
    grid.columns = 3;
    grid.spacing = 16;
    grid.padding = {14, 14, 14, 14};
    // Returns the content rather than the view, because the tile loaders are added to it;
    // BuildTabs climbs back up to the view.
    return *view.content;
}

void BuildTabs(RectTransform& panel, game::SkinSelectMN& shop) {
    auto& tags = panel.gameObject().AddComponent<game::TagView>();
    // Connected before any tab can be clicked, so the shop hears of every switch made by the
    // player.
    tags.onShowTag.AddListener(shop, &game::SkinSelectMN::ShowModel);
    RectTransform& skins = BuildView("SkinsView", panel);
    skins.gameObject().AddComponent<game::LoadSkins>().preItem = SkinTileTemplate();
    RectTransform& chairs = BuildView("ChairsView", panel);
    chairs.gameObject().AddComponent<game::LoadChairs>().preItem = ChairTileTemplate();
    // The order fixes the tab numbers: skins are 0 and chairs are 1, matching the names and labels
    // below.
    for (RectTransform* content : {&skins, &chairs}) {
        // The view is the scroll view the content sits in: viewport, then the view.
        tags.Views.emplace_back(content->transform().parent()->parent()->gameObject());
    }
    // The shop opens on skins. The chairs view is hidden only after its loader is attached and its
    // entry is in the list.
    tags.Views[1]->SetActive(false);

    const char* names[] = {"SkinsTab", "ChairsTab"};
    const char* labels[] = {"SKINS", "CHAIRS"};
    for (int tab = 0; tab < 2; ++tab) {
        engine::Button& button = ui::StyledButton(names[tab], panel, labels[tab], {250, 86},
                                                  pal::orangeTop, pal::orangeBottom, 42);
        ui::Place(Rect(button), {0.5f, 0}, {tab == 0 ? -135.0f : 135.0f, 640}, {250, 86});
        // The tab number is captured by value because the loop variable changes. The Ref is
        // checked on each click, so a click after the TagView is gone does nothing.
        button.onClick.AddListener([ref = engine::Ref<game::TagView>(tags), tab] {
            if (ref)
                ref->ShowTag(tab);
        });
    }
}
}  // namespace

engine::ObjectTemplate ShopPanelTemplate() {
    return engine::ObjectTemplate("ShopPanel", []() -> engine::GameObject& {
        // The tiles' photographs not yet taken in the menu's spare frames, before any shows.
        DevelopRunPictures();
        RectTransform& panel = ui::ScreenOnDemand("ShopPanel", Hex(0x2a3f78));
        auto& shop = panel.gameObject().AddComponent<game::SkinSelectMN>();
        BuildTopBar(panel, shop);
        BuildPreview(panel, shop);
        BuildTabs(panel, shop);
        return panel.gameObject();
    });
}

}  // namespace content
