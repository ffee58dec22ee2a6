#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// The latest entries of a record that would otherwise grow for as long as the game runs: it
// keeps at least the last `capacity` of them and at most twice that, dropping the older half in
// one go, so adding stays cheap and the entries stay contiguous.
template <class T>
class RecentList {
public:
    explicit RecentList(std::size_t capacity) : capacity_(capacity) {}

    void push_back(T value) {
        if (items_.size() >= 2 * capacity_) {
            const auto keep = static_cast<std::ptrdiff_t>(capacity_);
            items_.erase(items_.begin(), items_.end() - keep);
        }
        items_.push_back(std::move(value));
    }

    // Oldest first.
    const std::vector<T>& items() const { return items_; }
    std::span<const T> view() const { return items_; }

private:
    std::size_t capacity_;
    std::vector<T> items_;
};

}  // namespace engine
