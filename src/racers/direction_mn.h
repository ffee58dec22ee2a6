#pragma once

#include <cstdint>

#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/render/line_renderer.h"

namespace game {

// The slingshot aim: a press brakes the racer and anchors the aim, dragging pulls the power line
// and turns the racer, the release launches it through the game manager.
class DirectionMN : public Singleton<DirectionMN> {
public:
    Ref<LineRenderer> powerLine;
    float maxDistance = 4;
    float Directmulti = 3;
    float posY = 0.5f;
    bool isBeginDrag = false;
    bool isDrag = false;
    vec3 linePos{0};
    vec3 startPos{0};
    vec3 lastPos{0};
    vec3 startTouchPos{0};
    // The frame in which the aim in progress was pressed.
    std::uint64_t aimFrame = 0;

    void Awake() override;

    void InitLine(vec3 position);
    void UpdatePowerLine(vec3 currPosition);
    void OnDown();
    void OnDrag();
    void OnUp();
    // Drops the aim in progress without a launch, as if the pull had never begun.
    void CancelAim();
    void OnPlayerCollide();
    void ResetCanvasParent();
    void ResetCanvasPosition();
    vec3 GetWorldPos() const;
    // Whether an aim is in progress that began in an earlier frame than `frame`.
    bool AimBeganBefore(std::uint64_t frame) const;

private:
    // Steps 2 to 6 of the aim for a pull; returns the pull length after clamping.
    float ApplyPull(vec3 pull);
    void StraightPull(vec3 currPosition);
};

}  // namespace game
