#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace tools {

// A floor pad as the autopilot sees it: where it lies (x, z) and what it does.
struct PadArea {
    enum class Kind { Boost, Slick, Conveyor };
    Kind kind = Kind::Boost;
    glm::vec2 low{0};
    glm::vec2 high{0};
    float value = 0;  // a boost's speed, a slick's drag, a belt's drift

    bool Contains(glm::vec2 point) const {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
};

// One straight stretch of a slide.
struct SlideLeg {
    glm::vec3 from{0};
    glm::vec3 direction{0, 0, 1};
    float length = 0;
    float speed = 0;  // as the leg begins
    // The drag along the leg: its speed falls by this much per unit it slides.
    float drag = 2;
};

struct Slide {
    std::vector<SlideLeg> legs;
    // Whether any pad acted on the chair: if none did, the slide is the one straight leg of
    // ShotPlanner::SlideLength.
    bool touchesPads = false;
};

// Where a chair sliding from `from` at `velocity` goes over the level's pads, moved as the game
// moves it, step by step: drag 2 but a slick's lower one, a boost's kick as it rides on, a belt's
// pull along x. The slide breaks into a new leg wherever its heading turns and wherever it rides
// onto a pad or off one, so that each leg has one drag; it ends when the chair
// stops off any belt, or leaves the track's width (a wall has stopped it there).
Slide FollowSlide(std::span<const PadArea> pads, glm::vec3 from, glm::vec3 velocity);

}  // namespace tools
