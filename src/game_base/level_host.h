#pragma once

#include "platform/engine.h"

namespace game {

// What the shop asks of the level behind it. The game's managers live in a folder above the
// shop's, so the shop reaches them through this; the UI manager of the running scene answers.
class LevelHost {
public:
    // The level's objects go while the shop stands in front of them, and come back after.
    virtual void TakeLevelDown() = 0;
    virtual void SetLevelUpAgain() = 0;
    // Shows or hides the screen that was up when the shop opened.
    virtual void ShowUI(bool show) = 0;
    // The screen the player starts the next race from.
    virtual void ShowMainMenu() = 0;

    // Null when no host lives, as while a scene is torn down.
    static LevelHost* Current() {
        engine::Component* host = current_.get().Get();
        return host ? dynamic_cast<LevelHost*>(host) : nullptr;
    }

protected:
    LevelHost() = default;
    LevelHost(const LevelHost&) = default;
    LevelHost& operator=(const LevelHost&) = default;
    ~LevelHost() = default;

    // The host is a component, so the Ref tells when it has gone.
    static void Become(engine::Component& host) { current_ = engine::Ref<engine::Component>(host); }

private:
    static inline engine::ProcessStatic<engine::Ref<engine::Component>> current_;
};

}  // namespace game
