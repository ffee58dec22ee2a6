#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/subsystem.h"
#include "platform/sdk/ads_sdk.h"

namespace engine {

class AdOverlayView;
class World;

// How the simulated network's ads look to a player: drawn by the platform above the game, each
// frame from what the network has on screen. A full-screen ad is a card naming its format and
// unit that takes every press while it is up, so the game below hears no tap; its close control
// appears after 1 s, or for the rewarded formats after a 5 s timer counted down on the card.
// Closing at the end grants a rewarded format's reward as its unit is set. Each displayed banner
// is a strip at its position and size. Times are real time: pausing the game holds no ad up.
//
// Once it exists, the overlay decides when full-screen ads close: when the viewer taps the
// close control, or, for runs nobody watches (headless), as soon as the control would appear.
class AdOverlay final : public Subsystem {
public:
    enum class Closing { ByViewer, WhenClosable };

    static constexpr double kCloseAfterSeconds = 1.0;
    static constexpr double kRewardedSeconds = 5.0;

    explicit AdOverlay(World& world);
    ~AdOverlay() override;
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    void SetClosing(Closing closing) { closing_ = closing; }

    // After the network's own frame start, so what it changed shows at once and the card takes
    // this frame's presses.
    void OnFrameStart() override;

private:
    AdOverlayView& View();
    void Open(const AdsSdk::OnScreen& ad);
    void Count(const AdsSdk::OnScreen& ad);
    void CloseAtTheEnd();

    World& world_;
    AdsSdk& sdk_;
    Closing closing_ = Closing::ByViewer;
    std::unique_ptr<AdOverlayView> view_;
    std::uint64_t cardShow_ = 0;  // the show on the card, 0 for none
    double cardSince_ = 0;        // real time the card went up
    bool closeAsked_ = false;     // the close of the card's ad went to the network
};

}  // namespace engine
