#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything a Ref can point at: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return id_; }
    virtual const std::string& Name() const = 0;

    const std::shared_ptr<detail::Liveness>& Liveness() const { return life_; }

private:
    std::uint64_t id_;
    std::shared_ptr<detail::Liveness> life_;
};

}  // namespace engine
