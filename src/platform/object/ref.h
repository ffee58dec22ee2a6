#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/object/object.h"

namespace engine {

// Thrown when code dereferences a Ref whose object has been destroyed.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak, liveness-checked reference: `if (ref)` is false once the object is destroyed,
// although the reference itself is never cleared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object)
            life_ = object->Liveness();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.RawLiveness()), ptr_(other.Get()) {}

    explicit operator bool() const { return Get() != nullptr; }
    T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    // Identity, alive or not: two refs are equal when they were taken of the same object.
    friend bool operator==(const Ref& a, const Ref& b) { return a.life_ == b.life_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const std::shared_ptr<detail::Liveness>& RawLiveness() const { return life_; }

private:
    T& Checked() const {
        if (T* p = Get())
            return *p;
        throw DeadReferenceError(std::string(life_ ? "dereferenced a destroyed object through Ref<"
                                                   : "dereferenced an empty Ref<") +
                                 typeid(T).name() + ">");
    }

    std::shared_ptr<detail::Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
