#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class SceneName : std::int32_t { None = 0, LoadScene = 1, MainScene = 2 };

const char* ToString(SceneName scene);

// Scene loading by the enumerator's name.
class SceneMN {
public:
    static void LoadScene(SceneName scene);
    static std::string GetScene();
};

}  // namespace game
