#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace content {

// A value made the first time it is asked for, then kept: the models of a catalogue entry build
// their meshes only once one is shown, so a run builds the meshes of the few it shows.
template <class T>
class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(std::function<T()> make) : make_(std::move(make)) {}

    const T& get() {
        if (!value_) {
            value_ = make_();
            make_ = nullptr;
        }
        return *value_;
    }

private:
    std::function<T()> make_;
    std::optional<T> value_;
};

}  // namespace content
