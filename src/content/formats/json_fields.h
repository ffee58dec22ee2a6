#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/color.h"

namespace content {

// A content designer's mistake in a data file; the message names the file, the entry and the
// field, and says what is wrong.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::ordered_json;

template <class E>
struct Named {
    std::string_view name;
    E value;
};

// A short picture of a wrong value for a message; only its first few members are looked at.
std::string Shown(const Json& value);

// Deeper nesting than any of our data files needs; a file past it is refused before it can
// exhaust the stack.
inline constexpr int kMaxJsonDepth = 64;

// Reads the members of one JSON object, throwing a ContentError with the file, the entry and the
// field named. It remembers which members it was asked for, so that a reader can refuse the rest
// (RejectUnread): a misspelt field must not pass unnoticed.
class Fields {
public:
    Fields(const Json& object, std::string where, std::string prefix = "")
        : object_(object), where_(std::move(where)), prefix_(std::move(prefix)) {}

    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;

    bool Has(std::string_view field) const { return object_.contains(field); }
    const Json& Require(std::string_view field) const;
    Fields Object(std::string_view field) const;
    const Json& Array(std::string_view field) const;
    std::string Text(std::string_view field) const;
    bool Flag(std::string_view field) const;
    // A whole number from 0 up to the largest 32-bit int; `unit` words the message.
    int Count(std::string_view field, std::string_view unit) const;
    // Any finite number within [min, max].
    float Number(std::string_view field, float min, float max) const;
    // A list of N numbers each within [min, max].
    template <int N>
    glm::vec<N, float> Numbers(std::string_view field, float min, float max) const;
    // "#rrggbb".
    engine::Color Colour(std::string_view field) const;

    template <class E, std::size_t N>
    E OneOf(std::string_view field, const std::array<Named<E>, N>& names) const {
        const Json& value = Require(field);
        if (value.is_string()) {
            for (const auto& named : names) {
                if (named.name == value.get_ref<const std::string&>())
                    return named.value;
            }
        }
        std::string known;
        for (const auto& named : names)
            known += (known.empty() ? "" : ", ") + std::string(named.name);
        Fail(field, "is " + Shown(value) + ", which is not one of: " + known);
    }

    // Fails for the first member nothing has asked for, suggesting a field that was asked for
    // when the name is close to it. Call it once the entry has been read.
    void RejectUnread() const;
    // The same for the first member not in `known`, before anything is read: a misspelt field
    // is then reported as itself rather than as the field it stands for, missing.
    void RejectUnknown(const std::vector<std::string_view>& known) const;

    const std::string& where() const { return where_; }
    // Messages from here on name the entry so (once its name is known).
    void SetWhere(std::string where) { where_ = std::move(where); }

private:
    void RejectAllBut(const std::set<std::string, std::less<>>& known) const;

    const Json& object_;
    std::string where_;
    std::string prefix_;
    mutable std::set<std::string, std::less<>> asked_;
};

// Our data files are a few kilobytes: this is hundreds of times the largest and still loads in
// a moment. A file past it, or one that is not a regular file, is refused unread.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// The whole text of a data file, parsed; `kind` words the messages ("catalogue file"). Every
// error, the parser's included, is a ContentError that names the file.
Json ReadJsonFile(const std::string& path, std::string_view kind);
Json ParseJsonText(const std::string& text, const std::string& source);

}  // namespace content
