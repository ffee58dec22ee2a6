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

// While kept, content caches (see ContentCache) live on from one World into the next.
void KeepContentAcrossWorlds(bool keep);
bool ContentKeptAcrossWorlds();

// A class-wide value that lives across scene loads and returns to its initial value for each new
// World. Declare as `static inline ProcessStatic<bool> isFirstTurn{true};`.
template <class T>
class ProcessStatic {
public:
    ProcessStatic() : ProcessStatic(T{}) {}
    explicit ProcessStatic(T initial) : ProcessStatic(std::move(initial), false) {}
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

protected:
    ProcessStatic(T initial, bool content) : initial_(initial), value_(std::move(initial)) {
        detail::RegisterStaticReset([this, content] {
            if (!content || !ContentKeptAcrossWorlds())
                value_ = initial_;
        });
    }

private:
    T initial_;
    T value_;
};

// Content that a run loads or draws once and never changes (level files, sounds, pictures). Each
// new World starts without it, as a fresh app start does, unless the process keeps content across
// worlds: the simulator plays thousands of races, each in a fresh World, and makes it all once.
template <class T>
class ContentCache : public ProcessStatic<T> {
public:
    ContentCache() : ProcessStatic<T>(T{}, true) {}
    using ProcessStatic<T>::operator=;
};

}  // namespace engine
