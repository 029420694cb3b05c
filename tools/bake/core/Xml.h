// XML as a tree of plain values, each of which knows the file and line that it came from.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/Error.h"

namespace bake {

/// The getters throw "file:line: ..." for a malformed value, and for a missing one unless they are given a fallback.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  ///< in document order
    std::vector<Element> children;
    std::string text;  ///< the character data directly inside
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key); }
    /// Replaces the attribute's value, or appends the attribute.
    Element& Set(std::string_view key, std::string value);
    void Remove(std::string_view key);
    /// Appends those attributes of `defaults` that this element lacks.
    void Inherit(const Element& defaults);

    std::string Text(std::string_view key, std::optional<std::string_view> fallback = {}) const;
    int Int(std::string_view key, std::optional<int> fallback = {}) const;
    float Float(std::string_view key, std::optional<float> fallback = {}) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    /// Numbers separated by blanks or commas; none for a missing attribute.
    std::vector<float> Floats(std::string_view key) const;
    /// "1 2 3"; one number stands for all.
    glm::vec2 Vec2(std::string_view key, std::optional<glm::vec2> fallback = {}) const;
    glm::vec3 Vec3(std::string_view key, std::optional<glm::vec3> fallback = {}) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa", as values from 0 to 1.
    glm::vec4 Color(std::string_view key, std::optional<glm::vec4> fallback = {}) const;

    /// The first child of that name, or null.
    const Element* Child(std::string_view childName) const;
    /// Calls `visit` for this element and all below it, in document order.
    template <class Visit>
    void Walk(Visit&& visit) const {
        visit(*this);
        for (const Element& child : children) child.Walk(visit);
    }

    /// Fails on any attribute that is not among the blank-separated `keys`: a misspelt one would go unnoticed.
    void AllowOnly(std::string_view keys) const;
    std::string Where() const { return fmt::format("{}:{}", file, line); }
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Error("{}: {}", Where(), fmt::format(format, std::forward<Args>(args)...));
    }
};

/// The root element of `text`, without comments. `file` is for the messages.
Element ParseXml(std::string_view text, const std::string& file);
std::string ToXml(const Element& element);

std::optional<float> ParseFloat(std::string_view text);
std::optional<glm::vec4> ParseColor(std::string_view text);

}  // namespace bake
