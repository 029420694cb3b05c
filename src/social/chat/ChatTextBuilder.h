// The mark-up of each line of the chat log: the sender's VIP badge, name and words at one size and in the chat's
// colours, the words cut to 100 characters and masked by the word filter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

class UserData;

/// Masks the words of xml/charactersFilterCfg with as many stars as they have characters.
class CharactersFilter {
public:
    static void SetXml(std::string_view xml);
    static std::string FilterCharacters(std::string_view text);

    static inline std::vector<std::string> FilterTable;
};

class ChatTextBuilder {
public:
    static constexpr int FONT_SIZE = 32;
    static constexpr int MAX_CHAT_TEXT_NUM = 100;
    static constexpr char MY_NAME_COLOE[] = "#EC7D18", OTHER_NAME_COLOE[] = "#EC7D18";
    static constexpr char CHAT_TEXT_COLOR[] = "#976639", HINT_TEXT_COLOR[] = "#976639";
    static constexpr char VOICE_ICON[] = "<img src='ParkUIAtlas/voice'>";

    explicit ChatTextBuilder(std::string myUserName) : m_myUserName(std::move(myUserName)) {}

    std::string GetChatText(const UserData& user, std::string_view text) const;
    /// `icon` is mark-up of the game's own, which goes in as it is.
    std::string GetChatVoice(const UserData& user, std::string_view icon, std::string_view number,
                             std::string_view seconds) const;
    std::string GetHintText(std::string_view text) const;
    static std::string FilterCharacters(std::string_view text) { return CharactersFilter::FilterCharacters(text); }

    /// "<img src='ParkUIAtlas/VIP3'>" for levels 0 to 7, else nothing.
    static std::string VipBadge(int level);
    /// The last six characters of "000000" and the number.
    static std::string LinkText(std::string_view number);

private:
    /// Cut, masked and made plain text.
    static std::string Shown(std::string_view text);

    std::string m_myUserName;
};

}  // namespace tamsel
