#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Plain records to and from compact JSON text. Members keep declaration order and booleans are
// the literals true and false; a record declares its members with SWIVEL_JSON_RECORD.
template <class T>
std::string ToJsonText(const T& record) {
    return nlohmann::ordered_json(record).dump();
}

// No record when the text is not JSON or not the record's shape.
template <class T>
std::optional<T> FromJsonText(const std::string& text) {
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded())
        return std::nullopt;
    try {
        return parsed.template get<T>();
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    }
}

}  // namespace engine

// Like the library's intrusive macro, but for the order-keeping document type.
#define SWIVEL_JSON_RECORD(Type, ...)                                                             \
    friend void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                  \
    }                                                                                             \
    friend void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                \
    }
