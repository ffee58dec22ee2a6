#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/ref.h"
#include "platform/sdk/ads_sdk.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Text;

// What an AdOverlay puts on screen, as UI objects on a canvas of their own that draws above
// every other and is kept across scene loads: one full-screen card and one strip per banner.
// The card's backdrop covers the whole screen and takes every press.
class AdOverlayView {
public:
    // Reference pixels (the 720 × 1280 portrait screen) a banner of this size covers.
    static glm::vec2 BannerSize(AdSize size);

    // Builds the canvas with the card hidden; `onClose` runs when the viewer taps the close
    // control.
    explicit AdOverlayView(std::function<void()> onClose);

    // False once its objects are gone (the World shutting down).
    bool alive() const;

    void ShowCard(const AdsSdk::OnScreen& ad);
    void HideCard();
    void SetTimerLine(const std::string& text);
    void SetClosable(bool closable);

    // One strip per displayed banner, in the order given; the rest are hidden.
    void ShowBanners(const std::vector<AdsSdk::OnScreen>& banners);

private:
    Ref<GameObject> root_;
    Ref<GameObject> card_;
    Ref<GameObject> close_;
    Ref<Text> format_;
    Ref<Text> unit_;
    Ref<Text> personalization_;
    Ref<Text> timer_;
    Ref<Image> picture_;
    Ref<RectTransform> banners_;
    struct Strip {
        Ref<GameObject> object;
        Ref<Text> label;
        AdSize size = AdSize::SmartBanner;
        AdPosition position = AdPosition::Bottom;
    };
    std::vector<Strip> strips_;
};

}  // namespace engine
