#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace game {

// Keeps a plain record as compact JSON text under a settings key.
template <class T>
class DataBase {
public:
    static void Save(const std::string& key, const T& data) {
        engine::Store::SetString(key, engine::ToJsonText(data));
    }

    // No record for an absent key, an empty string, or text that is not the record.
    static std::optional<T> Read(const std::string& key) {
        std::string text = engine::Store::GetString(key, "");
        if (text.empty())
            return std::nullopt;
        std::optional<T> record = engine::FromJsonText<T>(text);
        if (!record)
            engine::Debug::Log("Ignored the saved \"" + key + "\": it is not a valid record");
        return record;
    }
};

}  // namespace game
