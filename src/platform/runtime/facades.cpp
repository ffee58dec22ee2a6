/*
 * Forwards free functions to the current World, which is looked up again on each use, so no state
 * is kept here. Clock values come from its TimeState, and the other groups pass straight to the
 * World or the service it holds. A World must therefore be current before any of these is called.
 */
#include "platform/runtime/facades.h"

#include "platform/runtime/world.h"

namespace engine {

namespace {
World& W() {
    return World::Current();
}
}  // namespace

// Reads the same clock that WaitForSeconds sets its deadlines by.
double Time::time() {
    return detail::CurrentScaledTime();
}
// Gives the fixed step's length inside a fixed step, so code that moves things by deltaTime works
// from FixedUpdate and Update alike.
float Time::deltaTime() {
    const TimeState& t = W().time();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
// Stays a double because a running total outgrows float: near 100000 s, neighbouring floats are
// about 0.008 s apart.
double Time::unscaledTime() {
    return W().time().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(W().time().unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(W().time().fixedDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(W().time().timeScale);
}
// Negative scales become 0, so -0.5 pauses scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) {
    W().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
void Time::HoldScaledTime() {
    W().HoldScaledTime();
}
void Time::ReleaseScaledTime() {
    W().ReleaseScaledTime();
}
std::uint64_t Time::frameCount() {
    return W().time().frameCount;
}

void Debug::Log(const std::string& text) {
    W().log().Log(text);
}
bool Debug::IsEnabled() {
    return W().log().enabled();
}
void Debug::SetEnabled(bool on) {
    W().log().SetEnabled(on);
}

int Random::Range(int min, int maxExclusive) {
    return W().random().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
    return W().random().Range(min, max);
}
Guid Random::NewGuid() {
    return W().random().NewGuid();
}

void Store::SetInt(const std::string& key, int value) {
    W().store().SetInt(key, value);
}
void Store::SetString(const std::string& key, const std::string& value) {
    W().store().SetString(key, value);
}
int Store::GetInt(const std::string& key, int defaultValue) {
    return W().store().GetInt(key, defaultValue);
}
std::string Store::GetString(const std::string& key, const std::string& defaultValue) {
    return W().store().GetString(key, defaultValue);
}
// Binds to the store of the World current at construction.
Store::Transaction::Transaction() : inner_(W().store()) {}

void Scenes::Load(const std::string& name) {
    W().LoadScene(name);
}
void Scenes::Load(int buildIndex) {
    W().LoadScene(buildIndex);
}
const std::string& Scenes::ActiveName() {
    return W().activeSceneName();
}
int Scenes::ActiveIndex() {
    return W().activeSceneIndex();
}

bool Application::OpenURL(const std::string& url) {
    return W().urls().Open(url);
}
bool Application::IsEditor() {
    return W().config().developmentRun;
}

bool TraceLog::Active() {
    return W().trace().active();
}
void TraceLog::Emit(std::string_view event, Json fields) {
    W().trace().Emit(event, std::move(fields));
}

}  // namespace engine
