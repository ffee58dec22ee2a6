#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
void RegisterStaticReset(std::function<void()> reset);
}

// Resets every process-wide value to its initial state: a new World is a fresh app start.
void ResetProcessStatics();

// A class-wide value that lives across scene loads and returns to its initial value for each new
// World. Declare as `static inline ProcessStatic<bool> isFirstTurn{true};`.
template <class T>
class ProcessStatic {
public:
    ProcessStatic() : ProcessStatic(T{}) {}
    explicit ProcessStatic(T initial) : initial_(initial), value_(std::move(initial)) {
        detail::RegisterStaticReset([this] { value_ = initial_; });
    }
    ProcessStatic(const ProcessStatic&) = delete;
    ProcessStatic& operator=(const ProcessStatic&) = delete;

    ProcessStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) {
        return static_cast<bool>(value_);
    }
    T& get() { return value_; }
    const T& get() const { return value_; }
    // Returns the held value so that a held Ref chains on: `Instance->InitGame()`.
    T& operator->() { return value_; }
    const T& operator->() const { return value_; }
    // And dereferences it: `*SkinMN::Instance` is the manager itself.
    decltype(auto) operator*() const requires requires(const T& v) { *v; }
    { return *value_; }

private:
    T initial_;
    T value_;
};

}  // namespace engine
