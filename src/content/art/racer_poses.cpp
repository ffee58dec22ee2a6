#include "content/art/racer_poses.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
using engine::Animator;
using Pose = Animator::Pose;

// The arms' rest pitch is -50 degrees (hands on the knees) and the poses keep their turn about
// y at 0, so an arm's pitch offset adds to it: -130 points an arm straight up.

// Eases 0..1 in quickly and lands softly, for moves that snap.
float SnapIn(float t, float seconds) {
    const float k = std::clamp(t / seconds, 0.0f, 1.0f);
    return 1.0f - (1.0f - k) * (1.0f - k) * (1.0f - k);
}

void Idle(Pose& pose, float t) {
    const float breath = std::sin(t * 2.2f);
    pose.Move(parts::kBody, {0, 0.008f * std::sin(t * 2.2f + 1.0f), 0});
    pose.Move(parts::kTorso, {0, 0.006f * (breath + 1.0f), 0});
    pose.Rotate(parts::kTorso, {-1.5f * breath, 0, 0});
    pose.Rotate(parts::kHead,
                {2.5f * std::sin(t * 1.1f), 7.0f * std::sin(t * 0.55f), 2.0f * std::sin(t * 0.8f)});
    pose.Rotate(parts::kArmL, {3.0f * breath, 0, -2.0f - 2.0f * breath});
    pose.Rotate(parts::kArmR, {3.0f * breath, 0, 2.0f + 2.0f * breath});
    pose.Rotate(parts::kLegL, {3.0f * std::sin(t * 1.7f), 0, 0});
    pose.Rotate(parts::kLegR, {3.0f * std::sin(t * 1.7f + 2.0f), 0, 0});
}

// Pulled back like a slingshot: leaning back, gripping the seat, knees up, trembling a little.
void Drag(Pose& pose, float t) {
    const float tremble = std::sin(t * 34.0f);
    pose.Move(parts::kBody, {0, 0, -0.04f});
    pose.Rotate(parts::kTorso, {-18.0f + 0.8f * tremble, 0, 0});
    pose.Rotate(parts::kHead, {10.0f, 0, 0.6f * tremble});
    pose.Rotate(parts::kArmL, {38.0f, 0, -14.0f});
    pose.Rotate(parts::kArmR, {38.0f, 0, 14.0f});
    pose.Rotate(parts::kLegL, {-16.0f, 0, 0});
    pose.Rotate(parts::kLegR, {-16.0f, 0, 0});
}

// Let go: arms thrown forward, leaning into the launch, legs kicked out; held until the next.
void Release(Pose& pose, float t) {
    const float k = SnapIn(t, 0.14f);
    pose.Move(parts::kBody, {0, 0, 0.05f * k});
    pose.Rotate(parts::kTorso, {14.0f * k, 0, 0});
    pose.Rotate(parts::kHead, {-6.0f * k, 0, 0});
    pose.Rotate(parts::kArmL, {-85.0f * k, 0, -10.0f * k});
    pose.Rotate(parts::kArmR, {-85.0f * k, 0, 10.0f * k});
    pose.Rotate(parts::kLegL, {-28.0f * k, 0, 0});
    pose.Rotate(parts::kLegR, {-28.0f * k, 0, 0});
}

// A bump: a wince with the arms up before the face and a shake that dies away.
void Collide(Pose& pose, float t) {
    const float shake = std::sin(t * 42.0f) * std::exp(-t * 4.0f);
    pose.Move(parts::kBody, {0.03f * shake, 0, 0});
    pose.Rotate(parts::kTorso, {-8.0f, 0, 7.0f * shake});
    pose.Rotate(parts::kHead, {12.0f, 16.0f * shake, 10.0f + 4.0f * shake});
    pose.Rotate(parts::kArmL, {-55.0f, 0, 28.0f});
    pose.Rotate(parts::kArmR, {-55.0f, 0, -28.0f});
    pose.Rotate(parts::kLegL, {-22.0f, 0, -4.0f});
    pose.Rotate(parts::kLegR, {-22.0f, 0, 4.0f});
}

// Arms up, bouncing on the seat, kicking the feet.
void Win(Pose& pose, float t) {
    const float bounce = std::abs(std::sin(t * 6.0f));
    const float wave = std::sin(t * 9.0f);
    const float kick = std::sin(t * 12.0f);
    pose.Move(parts::kBody, {0, 0.10f * bounce, 0});
    pose.Rotate(parts::kTorso, {-6.0f, 0, 5.0f * std::sin(t * 6.0f)});
    pose.Rotate(parts::kHead, {-12.0f, 0, 9.0f * std::sin(t * 6.0f)});
    pose.Rotate(parts::kArmL, {-128.0f + 8.0f * wave, 0, -22.0f - 6.0f * wave});
    pose.Rotate(parts::kArmR, {-128.0f - 8.0f * wave, 0, 22.0f + 6.0f * wave});
    pose.Rotate(parts::kLegL, {-20.0f - 14.0f * kick, 0, 0});
    pose.Rotate(parts::kLegR, {-20.0f + 14.0f * kick, 0, 0});
}

// Standing: a slow sway that shows both sides, a little hop, and a wave.
void PreviewLoop(Pose& pose, float t) {
    const float hop = std::sin(t * 3.2f);
    pose.Rotate(parts::kBody, {0, 28.0f * std::sin(t * 0.8f), 0});
    pose.Move(parts::kBody, {0, 0.05f * std::abs(hop), 0});
    pose.Rotate(parts::kTorso, {3.0f * hop, 0, 4.0f * std::sin(t * 1.6f)});
    pose.Rotate(parts::kHead, {-4.0f, 10.0f * std::sin(t * 1.1f), 7.0f * std::sin(t * 1.6f)});
    pose.Rotate(parts::kArmR, {-20.0f, 0, 150.0f + 22.0f * std::sin(t * 7.0f)});
    pose.Rotate(parts::kArmL, {6.0f * hop, 0, -12.0f - 5.0f * hop});
    pose.Rotate(parts::kLegL, {6.0f * hop, 0, 0});
    pose.Rotate(parts::kLegR, {-6.0f * hop, 0, 0});
}
}  // namespace

void AddRacerStates(Animator& animator) {
    for (const char* parameter : racer_parameters::kAll)
        animator.AddBool(parameter);
    animator.AddState(racer_states::kWin, Animator::When(racer_parameters::kWin), Win);
    animator.AddState(racer_states::kCollide, Animator::When(racer_parameters::kCollide), Collide);
    animator.AddState(racer_states::kRelease, Animator::When(racer_parameters::kRelease), Release);
    animator.AddState(racer_states::kDrag, Animator::When(racer_parameters::kDrag), Drag);
    animator.AddState(racer_states::kIdle, nullptr, Idle);
}

void AddPreviewStates(Animator& animator) {
    animator.AddState(racer_states::kIdle, nullptr, PreviewLoop);
}

}  // namespace content
