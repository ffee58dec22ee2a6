#pragma once

#include "platform/engine.h"

namespace game {

// Base of the global managers: the first instance of T registers as T::Instance; a later one
// destroys its whole object. A manager that needs creation-time code overrides Awake and calls
// Singleton<T>::Awake() first.
template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<T>> Instance;
    bool isDestroyOnLoad = true;

    void Awake() override {
        T& self = dynamic_cast<T&>(*this);
        if (!Instance.get()) {
            Instance = engine::Ref<T>(self);
            if (!isDestroyOnLoad)
                engine::DontDestroyOnLoad(gameObject());
        } else if (&Instance.get()->gameObject() != &gameObject()) {
            engine::Destroy(gameObject());
        }
    }
};

}  // namespace game
