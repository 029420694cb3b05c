/*
 * Turns a chat line, a voice message or a notice into one paragraph of rich text by filling a
 * fixed template. Names are escaped, and a player's words are cut, masked and escaped, so mark-up
 * they type shows as text. The word table is static: nothing is masked until SetXml has filled it.
 */
#include "social/chat/ChatTextBuilder.h"

#include "common/Format.h"
#include "common/Guards.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "lang/LocalLang.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

// Placeholder numbers follow the arguments of each Format call, and those differ: {4} is the words
// here but a colour in VoiceTemplate.
constexpr char ChatTemplate[] =
    "<p align=left>{1}<font size= {0}   color={2}>{3}:</font><font size= {0}  color={5}>{4}</font></p>";
constexpr char VoiceTemplate[] =
    "<p align=left><a href='{6}'>{1}<font size= {0}   color={2}>{3}:</font><font size= {0}   "
    "color={4}>{5}&nbsp;&nbsp;{7}</font></a></p>";
constexpr char HintTemplate[] =
    "<p align=left><font size= {0}   color={4}>{1}:</font><font size= {0}  color={2}>{3}</font></p>";
constexpr int VipLevels = 8;

}  // namespace

void CharactersFilter::SetXml(std::string_view xml) {
    // The old table goes even when the new document is empty, and the filter then masks nothing.
    FilterTable.clear();
    if (xml.empty()) return;
    for (const XmlRow& row : XmlRows(xml))
        for (const std::string& word : row.Texts("str"))
            if (!word.empty()) FilterTable.push_back(word);
}

std::string CharactersFilter::FilterCharacters(std::string_view text) {
    std::string masked(text);
    // Each word is sought in text that earlier words have already masked, so table order counts:
    // with "ab" before "abc", the text "abc" becomes "**c".
    for (const std::string& word : FilterTable)
        masked = text::Replace(masked, word, std::string(static_cast<std::size_t>(text::Length(word)), '*'));
    return masked;
}

std::string ChatTextBuilder::VipBadge(int level) {
    if (level < 0 || level >= VipLevels) return {};
    return "<img src='ParkUIAtlas/VIP" + std::to_string(level) + "'>";
}

std::string ChatTextBuilder::LinkText(std::string_view number) {
    // "42" is padded to "00000042" and gives "000042"; "1234567" gives "234567".
    const std::string padded = "000000" + std::string(number);
    return padded.substr(padded.size() - 6);
}

std::string ChatTextBuilder::Shown(std::string_view text) {
    // Escaping comes last, so that the cut cannot split an escape and the filter sees the
    // characters as typed.
    return LiteralHtml(FilterCharacters(text::Cut(text, MAX_CHAT_TEXT_NUM)));
}

std::string ChatTextBuilder::GetChatText(const UserData& user, std::string_view text) const {
    return CommonUtils::Format(ChatTemplate, FONT_SIZE, VipBadge(user.VipLevel()), OTHER_NAME_COLOE,
                               LiteralHtml(user.m_NickName), Shown(text) + " ", CHAT_TEXT_COLOR);
}

std::string ChatTextBuilder::GetChatVoice(const UserData& user, std::string_view icon, std::string_view number,
                                          std::string_view seconds) const {
    return CommonUtils::Format(VoiceTemplate, FONT_SIZE, VipBadge(user.VipLevel()), OTHER_NAME_COLOE,
                               LiteralHtml(user.m_NickName), CHAT_TEXT_COLOR, icon, LinkText(number),
                               LiteralHtml(seconds));
}

std::string ChatTextBuilder::GetHintText(std::string_view text) const {
    // The notice word stands out from the cream backdrop in the names' colour.
    return CommonUtils::Format(HintTemplate, FONT_SIZE, LocalLang::HINT_TEXT_TEMPLATE(), HINT_TEXT_COLOR, Shown(text),
                               OTHER_NAME_COLOE);
}

}  // namespace tamsel
