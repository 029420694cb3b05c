/*
 * Parses the language file into one table shared by the whole program and answers lookups by key
 * from it.
 */
#include "lang/LangMgr.h"

#include <unordered_map>

#include "common/Text.h"
#include "common/Xml.h"
#include "engine/core/Log.h"

namespace tamsel {
namespace {

// Lets find take a string_view without building a std::string.
struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

std::unordered_map<std::string, LangProp, KeyHash, std::equal_to<>> msgPropDict;

}  // namespace

void LangMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    for (const XmlRow& row : XMLFactory::ParseXML(xml).Nodes()) {
        if (!row.Has("id")) throw engine::Error("the language file holds a node that is no element with an id");
        const std::string id = row.Text("id");
        // The file writes a line break as a backslash and an n.
        msgPropDict[id] = {id, text::Replace(row.Text("content"), "\\n", "\n")};
    }
}

const std::string& LangMgr::GetMsgContent(std::string_view id) {
    // Outlives the call, since a reference to it is returned.
    static const std::string none;
    const LangProp* prop = GetMsgProp(id);
    return prop ? prop->m_strMsgContent : none;
}

const LangProp* LangMgr::GetMsgProp(std::string_view id) {
    const auto found = msgPropDict.find(id);
    return id.empty() || found == msgPropDict.end() ? nullptr : &found->second;
}

}  // namespace tamsel
