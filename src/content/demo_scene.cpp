/*
 * Builds two objects, one turning about its vertical axis and one that counts on a timer. The
 * ticker's reference is set after its component is added, and the delayed call reads it a second
 * later.
 */
#include "content/demo_scene.h"

#include <string>

#include "platform/engine.h"

namespace content {

namespace {
using namespace engine;

class Spinner : public Component {
public:
    // Scaling by the frame's time gives 90 degrees a second at any frame rate.
    void Update() override { transform().Rotate({0, 90.0f * Time::deltaTime(), 0}); }
};

class Ticker : public Component {
public:
    Ref<GameObject> spinner;

    void Start() override {
        StartRoutine(Count());
        Invoke(&Ticker::Announce, 1.0);
    }

private:
    Routine Count() {
        for (int tick = 1; tick <= 4; ++tick) {
            // Four waits of 0.5 s, so tick 4 comes about two seconds in.
            co_await WaitForSeconds{0.5};
            Store::SetInt("demo.ticks", tick);
            Debug::Log("tick " + std::to_string(tick) + " at " + std::to_string(Time::time()) +
                       " s");
        }
    }
    void Announce() {
        Debug::Log("one second in; the spinner faces yaw " +
                   std::to_string(static_cast<int>(spinner->transform().eulerAngles().y)));
    }
};
}  // namespace

void BuildDemoScene() {
    GameObject& spinner = CreateGameObject("Spinner");
    spinner.AddComponent<Spinner>();
    GameObject& ticker = CreateGameObject("Ticker");
    ticker.AddComponent<Ticker>().spinner = spinner;
}

}  // namespace content
