// The stories that a channel may publish to a player's friends.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace tamsel {

struct FeedItem {
    std::string id;
    bool isOpenDialog = false;
    std::string message, name, caption, image, action_name, description;
};

struct FeedsMgr {
    /// Adds the items of every element whose id contains this build's channel code.
    static void SetXml(std::string_view xml);

    static inline std::map<std::string, FeedItem> feedDict;
};

inline constexpr char FEED_ID_GETDOG[] = "get_dog", FEED_ID_ACHIEVEMENT[] = "get_achievement";
inline constexpr char FEED_ID_GROWUP[] = "dog_growup", FEED_ID_GETGIFT[] = "get_gift";
inline constexpr char FEED_ID_SICK[] = "dog_sick", FEED_ID_REHAB[] = "dog_rehabilitation";
inline constexpr char FEED_ID_EARN1000[] = "earn_1000coins", FEED_ID_GUIDEEND[] = "guide_end";
inline constexpr char FEED_ID_BREAKRECORD[] = "break_record", FEED_ID_ACTIVEUNLOCK[] = "active_unlock";

/// By the stage that two dogs' relation has reached.
inline constexpr std::array FEED_ID_INTER_SAME_SEX = {"10064", "10065", "10066", "10067", "10068", "10069", "10071"};
inline constexpr std::array FEED_ID_INTER_DIFF_SEX = {"10064", "10065", "10066", "10067", "10068", "10070", "10072"};

}  // namespace tamsel
