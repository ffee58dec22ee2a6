#pragma once

#include <functional>

#include "platform/engine.h"

namespace app {

// What a run shows at launch while its save cannot be read yet (another program locks even its
// readers out): the game waits for the save rather than start a fresh one over it, and the player
// may choose to play without saving instead. The store keeps trying meanwhile.
class SaveWaitCard : public engine::Component {
public:
    // Runs once, when the save has been read or the player chose to play without it.
    std::function<void()> start;

    void Update() override;
    // The card's button.
    void PlayWithoutSaving();

private:
    void Done();

    bool done_ = false;
};

// Builds the card on a canvas of its own above everything else.
SaveWaitCard& ShowSaveWaitCard(std::function<void()> start);

}  // namespace app
