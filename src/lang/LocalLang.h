// Every localised text by name, so that a wrong key does not compile.
//
//     label->SetText(LocalLang::OKBTN);
//     Alert(LocalLang::PSW_LIMIT(6, 14));
//     Notice(LocalLang::RACE::RACE_AWARD + name);
#pragma once

#include <string>
#include <string_view>

#include "lang/LangMgr.h"

namespace tamsel {

/// Stands for the text of its key, which is looked up at every use and so follows a change of language.
struct TextKey {
    const char* id;

    const std::string& operator()() const { return LangMgr::GetMsgContent(id); }

    /// The text with {0}, {1}... filled in. The values themselves are never read as a format.
    template <class First, class... Rest>
    std::string operator()(const First& first, const Rest&... rest) const {
        return LangMgr::GetMsgContent(id, first, rest...);
    }

    operator const std::string&() const { return (*this)(); }
    operator std::string_view() const { return (*this)(); }

    friend std::string operator+(TextKey left, std::string_view right) { return std::string(left()).append(right); }
    friend std::string operator+(std::string_view left, TextKey right) { return std::string(left).append(right()); }
    friend std::string operator+(TextKey left, TextKey right) { return left() + right(); }
};

namespace LocalLang {

#define TEXT_ALIAS(name, key) inline constexpr TextKey name{#key};
#define TEXT_KEY(name) TEXT_ALIAS(name, name)
#define TEXT_FORMAT(name, count) TEXT_ALIAS(name, name)
#define TEXT_GROUP(name) namespace name {
#define TEXT_GROUP_END }
#include "lang/TextKeys.inc"
#undef TEXT_ALIAS
#undef TEXT_KEY
#undef TEXT_FORMAT
#undef TEXT_GROUP
#undef TEXT_GROUP_END

/// The name of a find's level. There are six names, which higher levels go through again.
inline const std::string& FIND_LEVEL(int level) {
    return LangMgr::GetMsgContent("FIND_LEVEL_" + std::to_string((level - 1) % 6 + 1));
}

}  // namespace LocalLang
}  // namespace tamsel

template <>
struct fmt::formatter<tamsel::TextKey> : fmt::formatter<fmt::string_view> {
    auto format(tamsel::TextKey key, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(key(), context);
    }
};
