#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { NextFrame, ScaledTime, RealTime };
    Kind kind = Kind::NextFrame;
    double until = 0.0;            // time to reach, for the two timed kinds
    std::uint64_t afterFrame = 0;  // never resumes in the frame it suspended in
};

// The return type of a timed routine (a C++20 coroutine owned by a component).
class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine; stopping a finished or stopped one does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
double CurrentScaledTime();
double CurrentRealTime();
std::uint64_t CurrentFrame();

struct TimedWait {
    WaitCondition::Kind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        double now =
            kind == WaitCondition::Kind::ScaledTime ? CurrentScaledTime() : CurrentRealTime();
        h.promise().wait = {kind, now + seconds, CurrentFrame()};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits seconds of scaled game time (held while the time scale is 0).
struct WaitForSeconds : detail::TimedWait {
    explicit WaitForSeconds(double s) : TimedWait{WaitCondition::Kind::ScaledTime, s} {}
};

// Waits seconds of unscaled time.
struct WaitForSecondsRealtime : detail::TimedWait {
    explicit WaitForSecondsRealtime(double s) : TimedWait{WaitCondition::Kind::RealTime, s} {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitCondition::Kind::NextFrame, 0.0, detail::CurrentFrame()};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
