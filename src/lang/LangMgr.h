// The store of all texts that the player sees, filled from the language file.
#pragma once

#include <string>
#include <string_view>

#include "common/Format.h"

namespace tamsel {

struct LangProp {
    std::string m_strMsgID;
    std::string m_strMsgContent;
};

/// Code names its keys through LocalLang; this is for keys that are only known at run time. Main thread only.
class LangMgr {
public:
    /// Adds the entries of a language file, replacing those of the same keys. Nothing is ever removed.
    /// Throws at the first node that is no entry; the entries before it stay.
    static void SetXml(std::string_view xml);

    /// The text of a key, or the empty text.
    static const std::string& GetMsgContent(std::string_view id);

    /// The text of a key with {0}, {1}... filled in, from the values or from one vector of texts.
    template <class First, class... Rest>
    static std::string GetMsgContent(std::string_view id, const First& first, const Rest&... rest) {
        return CommonUtils::Format(GetMsgContent(id), first, rest...);
    }

    /// The entry of a key, or null.
    static const LangProp* GetMsgProp(std::string_view id);
};

}  // namespace tamsel
