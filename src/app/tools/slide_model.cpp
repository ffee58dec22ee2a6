#include "app/tools/slide_model.h"

#include <algorithm>
#include <cmath>

#include "content/components/floor_pads.h"
#include "content/formats/level_file.h"

namespace tools {

namespace {
// A racer's drag once it has stopped for the first time.
constexpr float kDrag = 2.0f;
constexpr float kStep = 0.02f;
// Slower than this, off a belt, the chair has stopped.
constexpr float kStill = 0.3f;
constexpr int kMostSteps = 1500;
// A heading that turns by more than this starts a new leg.
const float kTurned = std::cos(glm::radians(2.0f));

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.z};
}
}  // namespace

Slide FollowSlide(std::span<const PadArea> pads, glm::vec3 from, glm::vec3 velocity) {
    Slide slide;
    glm::vec2 at = Flat(from), v = Flat(velocity);
    std::vector<bool> on(pads.size());
    // A chair launched from a boost gets no kick from it: it rode on before.
    for (size_t i = 0; i < pads.size(); ++i)
        on[i] = pads[i].Contains(at);
    SlideLeg leg;
    glm::vec2 heading{0, 1};
    auto startLeg = [&](float drag) {
        const float speed = glm::length(v);
        heading = speed > 0 ? v / speed : glm::vec2(0, 1);
        leg = {{at.x, from.y, at.y}, {heading.x, 0, heading.y}, 0, speed, drag};
    };
    auto closeLeg = [&] {
        leg.length = glm::distance(Flat(leg.from), at);
        if (leg.length > 0)
            slide.legs.push_back(leg);
    };
    bool started = false;
    for (int step = 0; step < kMostSteps; ++step) {
        // What the pads do before the step, as their components do.
        float drag = kDrag;
        bool onBelt = false, crossed = false;
        for (size_t i = 0; i < pads.size(); ++i) {
            const PadArea& pad = pads[i];
            const bool inside = pad.Contains(at);
            if (inside && pad.kind == PadArea::Kind::Slick)
                drag = std::min(drag, pad.value);
            if (inside && !on[i] && pad.kind == PadArea::Kind::Boost)
                v = Flat(content::BoostPad::Kicked({v.x, 0, v.y}, pad.value));
            crossed = crossed || inside != on[i];
            on[i] = inside;
        }
        for (size_t i = 0; i < pads.size(); ++i) {
            if (on[i] && pads[i].kind == PadArea::Kind::Conveyor) {
                v.x = content::ConveyorPad::BeltSpeed(v.x, pads[i].value, drag, kStep);
                onBelt = true;
            }
        }
        slide.touchesPads = slide.touchesPads || crossed || onBelt || drag != kDrag;
        const float speed = glm::length(v);
        if (!started) {
            startLeg(drag);
            started = true;
        } else if (crossed || (speed > 0 && glm::dot(v / speed, heading) < kTurned)) {
            closeLeg();
            startLeg(drag);
        }
        // The step: the body moves, then its drag takes its share.
        at += v * kStep;
        v /= 1.0f + drag * kStep;
        const float after = glm::length(v);
        if ((after < kStill && !onBelt) || after == 0 ||
            std::abs(at.x) > content::track::kHalfWidth + 0.5f)
            break;
    }
    closeLeg();
    return slide;
}

}  // namespace tools
