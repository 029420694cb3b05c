// The module keys by which replies find their Actions.
#pragma once

namespace tamsel {

/// The keys of the framework and of the channels.
struct ActType {
    // These strings are the keys under which ActionMgr::AddAction binds an Action and GetAction
    // looks it up. Both structs feed the same map, so a value must be unique across the two:
    // binding a second class to the same string replaces the first.
    static constexpr char ACTTYPE_HAND_SHAKE[] = "handshake";
    static constexpr char ACTTYPE_SOCKET_EVENT[] = "socket_event";
    static constexpr char ACTTYPE_CONNECT[] = "connect";
    static constexpr char ACTTYPE_PING_PONG[] = "ping_pong";
    static constexpr char ACTTYPE_LOGIN[] = "login";
    static constexpr char ACTTYPE_PAY[] = "pay";
    static constexpr char ACTTYPE_JOIN_ROOM[] = "join_room";
    static constexpr char ACTTYPE_EXIT_ROOM[] = "exit_room";
    static constexpr char ACTTYPE_SOCKET_MSG[] = "socket_msg";
    static constexpr char ACTTYPE_PLG[] = "plg";
    static constexpr char ACTTYPE_RENREN[] = "rr";
    static constexpr char ACTTYPE_QQ[] = "qq";
    static constexpr char ACTTYPE_SINA[] = "xl";
    // The channel names here are module keys, not the channel codes of BaseConst: "360" is a key,
    // while PLAT_AND_360 is "700".
    static constexpr char ACTTYPE_91[] = "91";
    static constexpr char ACTTYPE_360[] = "360";
    static constexpr char ACTTYPE_MIUI[] = "miui";
    // Equal to the text of BaseConst::HUAWEI_NEW, while PLAT_AND_HUAWEI is "900".
    static constexpr char ACTTYPE_HUAWEI[] = "huawei";
    static constexpr char ACTTYPE_PETCARE[] = "pet_care";
    static constexpr char ACTTYPE_LOGIN_REWARD[] = "login_reward";
    static constexpr char ACTTYPE_WORLD_MSG[] = "world_msg";
};

/// The keys of the game.
struct ActTypeConst {
    static constexpr char ACTTYPE_FIND[] = "find";
    static constexpr char ACTTYPE_LOGO[] = "logo";
    static constexpr char ACTTYPE_LOAD[] = "load";
    static constexpr char ACTTYPE_USER[] = "user";
    // The value is plural though the name is not; the lookup goes by the value.
    static constexpr char ACTTYPE_PET[] = "pets";
    static constexpr char ACTTYPE_BAG[] = "bag";
    // Keys are matched whole, so an Action bound to "bag" gets none of the replies to "bag_idx".
    static constexpr char ACTTYPE_BAG_IDX[] = "bag_idx";
    static constexpr char ACTTYPE_SHOP[] = "shop";
    static constexpr char ACTTYPE_PARK[] = "park";
    static constexpr char ACTTYPE_CHAT[] = "chat";
    static constexpr char ACTTYPE_PAINT[] = "paint";
    static constexpr char ACTTYPE_MONEY[] = "money";
    static constexpr char ACTTYPE_EMAIL[] = "email";
    // Here "msg" is a module key. BaseConst::MSG has the same text but names the field that holds
    // such a key, so a message can carry "msg" on both sides.
    static constexpr char ACTTYPE_MSG[] = "msg";
    static constexpr char ACTTYPE_INTER[] = "inter";
    static constexpr char ACTTYPE_GIFT[] = "gift";
    static constexpr char ACTTYPE_PRACTICE[] = "practice";
    static constexpr char ACTTYPE_STREET[] = "street";
    static constexpr char ACTTYPE_FRD[] = "frd";
    static constexpr char ACTTYPE_CHARM[] = "charm";
    static constexpr char ACTTYPE_BTY[] = "bty";
    static constexpr char ACTTYPE_MINIGAME[] = "minigame";
    static constexpr char ACTTYPE_PHB[] = "phb";
    static constexpr char ACTTYPE_TASK[] = "task";
    static constexpr char ACTTYPE_ACHIEVEMENT[] = "achieve";
    static constexpr char ACTTYPE_GG[] = "gg";
    static constexpr char ACTTYPE_MSG_BOARD[] = "msg_board";
    static constexpr char ACTTYPE_BABY[] = "baby";
    static constexpr char ACTTYPE_RACE[] = "race";
    static constexpr char ACTTYPE_MAGICAL_CHEST[] = "magical_chest";
    static constexpr char ACTTYPE_SHIT[] = "shit";
    // Shares its text with BaseConst::WEATHER, a switch of the handshake; one is a module key and
    // the other a field.
    static constexpr char ACTTYPE_WEATHER[] = "weather";
    static constexpr char ACTTYPE_TRADE[] = "trade";
    static constexpr char ACTTYPE_TRAVEL[] = "travel";
    static constexpr char ACTTYPE_FAMILY[] = "family";
    static constexpr char ACTTYPE_ACTIVITY[] = "activity";
    static constexpr char ACTTYPE_SUMMER_ACTIVITY[] = "summer_activity";
};

}  // namespace tamsel
