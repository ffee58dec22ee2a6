#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// An ordered list of parameterless callbacks that subscribers add and later remove by the id
// Add gave them (a std::function cannot be compared, so it cannot be removed by value).
class CallbackList {
public:
    using Id = std::uint64_t;

    Id Add(std::function<void()> callback);
    // An unknown or already removed id is ignored.
    void Remove(Id id);
    // Calls every callback in the order they were added. A callback removed by an earlier one
    // in the same call is skipped; one added during the call waits for the next.
    void Invoke() const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        std::function<void()> callback;
    };
    bool Contains(Id id) const;

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace game
