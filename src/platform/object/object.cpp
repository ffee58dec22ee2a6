/*
 * Numbers objects from 1 and keeps the shared liveness record that Refs test, nulling it on
 * destruction.
 */
#include "platform/object/object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), life_(std::make_shared<detail::Liveness>()) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

}  // namespace engine
