#pragma once

#include <array>

#include "platform/render/animator.h"

namespace content {

// The named moving parts of every character. "Body" carries the whole figure (seat or feet);
// the torso turns at the hips and carries the head and the arms; the legs turn at the hips.
namespace parts {
inline constexpr const char* kBody = "Body";
inline constexpr const char* kTorso = "Torso";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArmL = "ArmL";
inline constexpr const char* kArmR = "ArmR";
inline constexpr const char* kLegL = "LegL";
inline constexpr const char* kLegR = "LegR";
inline constexpr std::array<const char*, 7> kAll = {kBody, kTorso, kHead, kArmL,
                                                    kArmR, kLegL,  kLegR};
}  // namespace parts

// The four parameters the race animation driver sets.
namespace racer_parameters {
inline constexpr const char* kDrag = "IsDrag";
inline constexpr const char* kRelease = "IsRelease";
inline constexpr const char* kCollide = "IsCollide";
inline constexpr const char* kWin = "IsWin";
inline constexpr std::array<const char*, 4> kAll = {kDrag, kRelease, kCollide, kWin};
}  // namespace racer_parameters

// Names of the states, for tests and tools that ask the animator what it shows.
namespace racer_states {
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kDrag = "Drag";
inline constexpr const char* kRelease = "Release";
inline constexpr const char* kCollide = "Collide";
inline constexpr const char* kWin = "Win";
}  // namespace racer_states

// The seated racer's animation: declares the four parameters and the states, most urgent first
// (a win outranks a bump, a bump outranks the aim), idle when no parameter is set. The poses
// are offsets from the seated rest pose the character models build.
void AddRacerStates(engine::Animator& animator);

// The shop preview's animation: one lively loop for a standing figure that sways from side to
// side, so every side of the skin is seen.
void AddPreviewStates(engine::Animator& animator);

}  // namespace content
