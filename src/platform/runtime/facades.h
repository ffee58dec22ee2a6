#pragma once

#include <string>

#include "platform/store/settings_store.h"
#include "platform/system/random_source.h"
#include "platform/system/trace.h"

// Short free functions bound to the current World (`Time::deltaTime()`, `Store::GetInt`): game
// code calls them by these names from any component without carrying the World.
namespace engine {

namespace Time {
double time();
float deltaTime();
double unscaledTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
// See World::HoldScaledTime.
void HoldScaledTime();
void ReleaseScaledTime();
std::uint64_t frameCount();
}  // namespace Time

namespace Debug {
void Log(const std::string& text);
bool IsEnabled();
void SetEnabled(bool on);
}  // namespace Debug

namespace Random {
// An integer in [min, maxExclusive).
int Range(int min, int maxExclusive);
// A float in [min, max].
float Range(float min, float max);
Guid NewGuid();
}  // namespace Random

namespace Store {
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
int GetInt(const std::string& key, int defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
// The writes made while one lives are saved together, all or nothing.
class Transaction {
public:
    Transaction();

private:
    SettingsStore::Transaction inner_;
};
}  // namespace Store

namespace Scenes {
void Load(const std::string& name);
void Load(int buildIndex);
const std::string& ActiveName();
int ActiveIndex();
}  // namespace Scenes

namespace Application {
bool OpenURL(const std::string& url);
// True in development runs (the editor of the original tools).
bool IsEditor();
}  // namespace Application

namespace TraceLog {
// Whether a trace keeps events: a caller on a hot path asks first and makes no fields for none.
bool Active();
void Emit(std::string_view event, Json fields = Json::object());
}  // namespace TraceLog

}  // namespace engine
