#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/object/ref.h"

namespace engine {

// Names one listener of one event, for RemoveListener.
struct UiListenerToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(UiListenerToken, UiListenerToken) = default;
};

// An event of a UI element with listeners called in the order they were added. Game code binds
// its public methods here, the way an editor binds them to a button.
//
// Invoke works on a snapshot: a listener added during an invoke waits for the next one, and a
// listener removed during an invoke is not called afterwards.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiListenerToken AddListener(Listener listener) {
        UiListenerToken token{nextId_++};
        listeners_.push_back({token.id, std::make_shared<Listener>(std::move(listener))});
        return token;
    }

    // Binds a method of an object; once the object is destroyed the listener does nothing.
    template <class T>
    UiListenerToken AddListener(T& target, void (T::*method)(Args...)) {
        return AddListener([ref = Ref<T>(target), method](Args... args) {
            if (T* self = ref.Get())
                (self->*method)(args...);
        });
    }
    // A method that ignores the event's arguments (a toggle's value, a field's text).
    template <class T>
    requires(sizeof...(Args) > 0) UiListenerToken AddListener(T& target, void (T::*method)()) {
        return AddListener([ref = Ref<T>(target), method](Args...) {
            if (T* self = ref.Get())
                (self->*method)();
        });
    }

    bool RemoveListener(UiListenerToken token) {
        return std::erase_if(listeners_, [&](const Entry& e) { return e.id == token.id; }) > 0;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (!Contains(entry.id))
                continue;
            (*entry.call)(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> call;
    };

    bool Contains(std::uint64_t id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
