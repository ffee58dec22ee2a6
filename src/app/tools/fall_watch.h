#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "content/formats/level_file.h"

namespace tools {

// Where racers leave the track. A racer whose centre drops below the floor's top has left it:
// into a pit when the point where it dropped lies within the track's outline with no floor under
// it, over a wall when it lies beyond the outline. A racer that sinks into the floor and comes
// back up has not left; one below the floor's underside has.
class FallWatch {
public:
    enum class Fall { IntoPit, OverWall };

    // Looks at every racer of the level in play, reading its floor anew when the level changes.
    void Look();

    // The floor that racers are seen over: its floor pieces are all that is read.
    void SetTrack(content::LevelLayout floors);
    // Where a racer (by its trace name) is now.
    void See(const std::string& racer, glm::vec3 at);

    std::optional<Fall> FallOf(const std::string& racer) const;
    // Racers that have left the track over a wall.
    int OverWall() const;
    // Bots seen on the track, and those of them that fell into a pit.
    int Bots() const;
    int BotsIntoPits() const;

private:
    struct Sighting {
        std::optional<glm::vec3> last;
        // Where the racer last dropped below the floor's top, while it stays below.
        std::optional<glm::vec2> droppedAt;
        std::optional<Fall> fall;
    };

    content::LevelLayout floors_;
    std::uint64_t level_ = 0;
    std::map<std::string, Sighting> racers_;
};

}  // namespace tools
