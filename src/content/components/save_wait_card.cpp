/*
 * Calls `start` once the store has loaded or the player chooses to go without saving; done_ keeps
 * it from running twice.
 */
#include "content/components/save_wait_card.h"

#include "platform/runtime/world.h"

namespace content {

void SaveWaitCard::Update() {
    if (engine::World::Current().store().loaded())
        Done();
}

void SaveWaitCard::PlayWithoutSaving() {
    engine::World::Current().store().PlayWithoutSaving();
    Done();
}

void SaveWaitCard::Done() {
    if (done_)
        return;
    done_ = true;
    engine::Destroy(gameObject());
    if (start)
        start();
}

}  // namespace content
