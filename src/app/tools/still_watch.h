#pragma once

#include <map>
#include <string>

#include <glm/glm.hpp>

namespace tools {

// Bots that stand still: a bot that stays within a unit of one spot for more than five seconds
// of the race, short of the finish, is wedged somewhere (a bot relaunches every second or two,
// so a free one never rests that long).
class StillWatch {
public:
    static constexpr double kLongest = 5.0;
    static constexpr float kReach = 1.0f;

    // Looks at every bot of the level in play while the race is on.
    void Look(double now);

    // Where a bot (by its trace name) is at this moment of the race.
    void See(const std::string& bot, glm::vec3 at, double now);

    // Bots that have stood still for longer than kLongest, short of the finish.
    int StoodStill() const;

private:
    struct Rest {
        glm::vec3 at{0};
        double since = 0;
        bool tooLong = false;
    };
    std::map<std::string, Rest> bots_;
};

}  // namespace tools
