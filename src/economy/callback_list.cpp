/*
 * Subscribers are held in a vector under ids that only count up, so a removed id isn't handed out
 * again and a stale one can't remove a later subscriber.
 */
#include "economy/callback_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

CallbackList::Id CallbackList::Add(std::function<void()> callback) {
    if (!callback)
        throw std::invalid_argument("CallbackList::Add needs a callable callback");
    Id id = nextId_++;
    entries_.push_back({id, std::move(callback)});
    return id;
}

void CallbackList::Remove(Id id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void CallbackList::Invoke() const {
    // A copy, so that callbacks may add or remove subscribers while we walk the list.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        // The live list is asked before each call: if A removes B, the copy still holds B, but
        // this check passes it over.
        if (Contains(entry.id))
            entry.callback();
    }
}

bool CallbackList::Contains(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace game
