#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

class AdsSdk;

// A notification of the advertising SDK that the game attaches handlers to and detaches them
// from. Only the SDK raises it, always on the game thread. A handler may detach itself or any
// other handler while the notification is being raised; detached handlers are not called.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler) {
        if (!handler)
            throw std::invalid_argument("AdEvent: attached an empty handler");
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    // Unknown or already detached ids do nothing.
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    std::size_t size() const { return handlers_.size(); }

private:
    friend class AdsSdk;

    struct Entry {
        Id id;
        Handler handler;
    };

    // Calls a copy of each handler attached when raising began, so detaching inside a handler
    // never invalidates the one running.
    void Raise(const Args&... args) {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (Attached(entry.id))
                entry.handler(args...);
        }
    }
    bool Attached(Id id) const {
        for (const Entry& e : handlers_) {
            if (e.id == id)
                return true;
        }
        return false;
    }

    std::vector<Entry> handlers_;
    Id nextId_ = 1;
};

}  // namespace engine
