/*
 * Builds small UI trees and inspects the draw list collected from them: which items appear, in
 * what order, and with which colour, clip and transform. Collecting reads the tree as it stands,
 * so most tests change something and draw again without running a frame; destroying a component
 * and pointer input do need one. Item rects are in an element's own space, so positions are
 * compared after applying the item's transform. The last test looks at traced text changes instead
 * of drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using testing_support::ExpectRectNear;

class UiDrawTest : public testing_support::UiTest {
protected:
    UiDrawList Draw() {
        UiDrawList list;
        world->GetSubsystem<UiFrame>().collect(list);
        return list;
    }
    // A copy, so it outlives the list it came from.
    std::vector<UiDrawItem> Items(size_t canvasIndex = 0) {
        // The checked access throws if there is no canvas at that index, which fails the test
        // instead of reading past the end.
        return Draw().canvases.at(canvasIndex).items;
    }
    // Applies the item's transform to its rect and takes the bounds, giving screen pixels for a
    // screen canvas.
    static Rect Shown(const UiDrawItem& item) { return BoundsUnder(item.rect, item.transform); }
};

TEST_F(UiDrawTest, ListsASmallCanvasInSiblingOrderDepthFirst) {
    Image& panel = CreatePanel("Panel", root, Hex(0x112233));
    Place(panel, {360, 640}, {400, 300});
    Image& icon = CreatePanel("Icon", RequireRect(panel));
    icon.sprite = Sprite::Solid("dot", 4, 4, colors::white);
    Text& caption = CreateText("Caption", RequireRect(panel), "Hello", 40);
    caption.alignment = TextAlign::UpperLeft;
    // Made last, so it comes after the panel and everything under the panel: an element's children
    // are listed before its next sibling.
    Place(CreatePanel("Footer", root), {360, 100}, {720, 200});

    UiDrawList list = Draw();
    // Stops the test here on a wrong count, since the lines below index into the list. The same
    // holds for the item count.
    ASSERT_EQ(list.canvases.size(), 1u);
    EXPECT_FALSE(list.canvases[0].worldSpace);
    const auto& items = list.canvases[0].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].color, Hex(0x112233));
    ExpectRectNear(Shown(items[0]), {160, 490, 400, 300});
    EXPECT_EQ(items[1].sprite, icon.sprite);
    // The icon was never placed, so it keeps the default 100 x 100 in the middle of its parent:
    // 360 - 50 = 310 and 640 - 50 = 590.
    ExpectRectNear(Shown(items[1]), {310, 590, 100, 100});
    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[2].text, "Hello");
    EXPECT_EQ(items[2].fontSize, 40);
    EXPECT_EQ(items[2].align, TextAlign::UpperLeft);
    EXPECT_EQ(items[2].caret, -1);
    ExpectRectNear(Shown(items[3]), {0, 0, 720, 200});
    for (const UiDrawItem& item : items)
        EXPECT_FALSE(item.clipped);
}

TEST_F(UiDrawTest, ItemsMapToScreenPixelsOnEveryScreen) {
    Place(CreatePanel("Panel", root), {100, 100}, {100, 100});
    Screen::SetSize(1440, 2560);
    // The panel covers 50..150 in reference units on both axes. The screen is twice the reference
    // size, so it is drawn over 100..300.
    ExpectRectNear(Shown(Draw().canvases[0].items[0]), {100, 100, 200, 200});
}

struct AlphaCase {
    // Alpha of the outer group, of the group inside it and of the leaf's own colour; drawn is
    // their product.
    float outer, inner, image;
    float drawn;
};

class GroupAlpha : public UiDrawTest, public testing::WithParamInterface<AlphaCase> {};

TEST_P(GroupAlpha, GroupsMultiplyDownTheTree) {
    auto [outer, inner, image, drawn] = GetParam();
    Image& outerPanel = CreatePanel("Outer", root, {1, 1, 1, 1});
    outerPanel.gameObject().AddComponent<CanvasGroup>().alpha = outer;
    Image& innerPanel = CreatePanel("Inner", RequireRect(outerPanel), {1, 1, 1, 1});
    innerPanel.gameObject().AddComponent<CanvasGroup>().alpha = inner;
    CreatePanel("Leaf", RequireRect(innerPanel), {1, 0, 0, image});

    // Kept in a local because the leaf reference below points into it.
    auto items = Items();
    const UiDrawItem& leaf = items.back();
    // Groups fade only the alpha; the colour channels pass through untouched.
    EXPECT_EQ(leaf.color.r, 1.0f);
    EXPECT_FLOAT_EQ(leaf.color.a, drawn);
    // A group also applies to the image on its own object, here without the inner group's share.
    EXPECT_FLOAT_EQ(items.front().color.a, outer);
}

// The second case multiplies all three: 0.5 * 0.5 * 0.8 = 0.2. The others leave one or more
// factors at 1, so a factor that is skipped shows up.
INSTANTIATE_TEST_SUITE_P(Alphas, GroupAlpha,
                         testing::Values(AlphaCase{1, 1, 1, 1}, AlphaCase{0.5f, 0.5f, 0.8f, 0.2f},
                                         AlphaCase{1, 0.25f, 1, 0.25f},
                                         AlphaCase{0.5f, 1, 0.5f, 0.25f}));

// Five separate reasons to draw nothing: a group alpha of 0, a fully clear colour, empty text, an
// inactive object and a disabled component. One item in the list fails the test, so each has to be
// dropped on its own account.
TEST_F(UiDrawTest, InvisibleAndEmptyThingsAreLeftOut) {
    Image& hidden = CreatePanel("Faded", root);
    hidden.gameObject().AddComponent<CanvasGroup>().alpha = 0;
    CreatePanel("Clear", root, colors::clear);
    CreateText("Blank", root, "");
    CreatePanel("Off", root).gameObject().SetActive(false);
    CreatePanel("Disabled", root).SetEnabled(false);
    EXPECT_TRUE(Draw().canvases[0].items.empty());
}

TEST_F(UiDrawTest, GraphicsComeAndGoWithTheirComponents) {
    Image& first = CreatePanel("Panel", root, colors::black);
    Image& second = first.gameObject().AddComponent<Image>();  // only the first one draws
    EXPECT_EQ(Items().at(0).color, colors::black);
    first.SetEnabled(false);
    // With the first image disabled the second takes over, recognisable by its default white.
    EXPECT_EQ(Items().at(0).color, colors::white);
    Destroy(second);
    // Destruction takes effect with the frame. The first image is still disabled, so the object
    // then has nothing to draw until it is enabled again.
    Frames(1);
    EXPECT_TRUE(Items().empty());
    first.SetEnabled(true);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(UiDrawTest, MasksClipWhatIsUnderThem) {
    Image& window = CreatePanel("Window", root);
    Place(window, {200, 200}, {200, 100});
    window.gameObject().AddComponent<RectMask>();
    CreatePanel("Inside", RequireRect(window));
    Image& straddling = CreatePanel("Straddling", RequireRect(window));
    // Offsets count from the window's centre at x 200. This panel covers 250..350 and crosses the
    // window's right edge at 300, while the next one, at 550..650, is wholly outside and is not
    // listed.
    RequireRect(straddling).SetAnchoredPosition({100, 0});
    Image& outside = CreatePanel("Outside", RequireRect(window));
    RequireRect(outside).SetAnchoredPosition({400, 0});

    auto items = Items();
    ASSERT_EQ(items.size(), 3u);  // the window itself, then the two that reach into it
    // The mask clips its descendants but not the image on its own object.
    EXPECT_FALSE(items[0].clipped);
    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_TRUE(items[i].clipped);
        ExpectRectNear(items[i].clip, {100, 150, 200, 100});
    }
}

TEST_F(UiDrawTest, PicturesKeepTheirAspectWhenAsked) {
    Image& picture = CreatePanel("Picture", root);
    Place(picture, {360, 640}, {200, 200});
    picture.sprite = Sprite::Solid("wide", 40, 20, colors::white);
    picture.preserveAspect = true;
    // The sprite is 2:1, so in a 200 x 200 box the width limits it: 200 x 100, centred, with its
    // lower edge at 640 - 50 = 590.
    ExpectRectNear(Shown(Draw().canvases[0].items[0]), {260, 590, 200, 100});
}

TEST_F(UiDrawTest, ARawImageDrawsItsCamerasTextureTinted) {
    RectTransform& rect = CreateUiObject("Preview", root);
    Place(rect, {360, 640}, {200, 100});
    auto& raw = rect.gameObject().AddComponent<RawImage>();
    raw.color = Hex(0xffffff, 0.5f);
    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    // The missing texture does not drop the item: the quad is drawn with the tint alone.
    EXPECT_EQ(items[0].renderTexture, nullptr) << "a plain colour until it has a texture";
    raw.texture = MakeRenderTexture("Stage", 64, 32);
    items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].renderTexture, raw.texture);
    EXPECT_EQ(items[0].sprite, nullptr);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    ExpectRectNear(Shown(items[0]), {260, 590, 200, 100});
}

TEST_F(UiDrawTest, ControlsTintTheirGraphicByState) {
    Button& button = CreateButton("Play", root, "Play");
    Place(button, {360, 640}, {200, 100});
    // Collects a fresh list on each call, so it sees the state at that moment.
    auto tint = [&] { return Draw().canvases[0].items[0].color; };
    Color idle = tint();
    Press({360, 640});
    // State colours multiply the graphic's own colour instead of replacing it.
    EXPECT_EQ(tint(), idle * button.pressedColor);
    Release({360, 640});
    button.interactable = false;
    EXPECT_EQ(tint(), idle * button.disabledColor);
    // Back to true first, so that the group added below is the only thing that can disable the
    // button.
    button.interactable = true;
    EXPECT_EQ(tint(), idle);
    root.gameObject().AddComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(tint(), idle * button.disabledColor);
}

TEST_F(UiDrawTest, WorldCanvasesComeFirstThenScreenCanvasesBySortOrder) {
    CreateCanvas("Popups", 20);
    // Created after Popups but sorted before it, so creation order cannot pass for sort order.
    CreateCanvas("Hud", -1);
    Canvas& label = CreateWorldCanvas("NameLabel", nullptr, {2, 0.5f});
    label.transform().SetPosition({1, 2, 3});
    Canvas& inner = CreateCanvas("Nested", 99);  // under another canvas: an ordinary rect of it
    inner.transform().SetParent(&root.transform(), false);

    UiDrawList list = Draw();
    // Five canvases exist but the nested one gets no entry of its own, and its sort order of 99
    // has no effect.
    ASSERT_EQ(list.canvases.size(), 4u);
    EXPECT_TRUE(list.canvases[0].worldSpace);
    EXPECT_EQ(list.canvases[1].sortOrder, -1);
    EXPECT_EQ(list.canvases[2].sortOrder, 0);
    EXPECT_EQ(list.canvases[3].sortOrder, 20);

    CreatePanel("Badge", RequireRect(label));
    // Index 0 is the world canvas, as checked above. The badge sits at its centre, so the
    // translation column of its matrix is the label's own position.
    UiDrawItem badge = Items()[0];
    EXPECT_EQ(glm::vec3(badge.transform[3]), glm::vec3(1, 2, 3));  // world units, as placed
}

TEST_F(UiDrawTest, TracedLabelsReportEachChangeOfText) {
    // Tracing has to be on before the label is made, because its first text counts as a change.
    world->TraceNames({"Gold"});
    Text& gold = CreateText("Gold", root, "0");
    gold.SetText("100");
    gold.SetText("100");
    CreateText("Other", root, "silent");
    auto events = world->trace().EventsNamed("text");
    // Creation reports 0 and the first SetText reports 100. The repeated 100 changes nothing, and
    // the other label's name is not traced.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Gold");
    EXPECT_EQ(events[0]["text"], "0");
    EXPECT_EQ(events[1]["text"], "100");
}

}  // namespace
