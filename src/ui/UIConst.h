// The names of the scenes and windows, and where a window's template lies.
#pragma once

#include <string>
#include <string_view>

namespace tamsel::UIConst {

// It ends with the slash because GetUIPath puts nothing between it and the name.
inline constexpr char UI_PATH_PREFIX[] = "Template/UI/";

// "BuyUI" gives "Template/UI/BuyUI". The name isn't checked: an empty one gives the bare prefix.
// The result owns its text, so the name may be a temporary.
inline std::string GetUIPath(std::string_view uiName) {
    return std::string(UI_PATH_PREFIX).append(uiName);
}

// For a window the text has to be its class name, since UIParent records it under that name and
// builds the template path from it; renaming the class means changing the text here. These are
// char arrays: compare them with a std::string or std::string_view, as == between two of them
// compares addresses.
inline constexpr char LVL_GLOBAL_UI[] = "Global";
inline constexpr char LVL_LOAD_UI[] = "LoadUI";
inline constexpr char LVL_LOGIN_UI[] = "LoginUI";
// UIParent::RemoveLayer compares class names with this one and hides the window instead of
// removing it. If the text differed from the class name, the window would be closed with the rest.
inline constexpr char LVL_MAIN_UI[] = "MainUI";
inline constexpr char LVL_SHOP_UI[] = "ShopUI";
inline constexpr char LVL_ROOM_SCENE[] = "House";
inline constexpr char LVL_STREET[] = "Street";
inline constexpr char LVL_STREET_UI[] = "StreetUI";
inline constexpr char LVL_BEAUTY[] = "Beauty";
inline constexpr char LVL_BEAUTY_UI[] = "BeautyUI";
// Spared by RemoveLayer in the same way as LVL_MAIN_UI.
inline constexpr char LVL_MENU_UI[] = "MenuUI";
inline constexpr char LVL_NOTICE_UI[] = "NoticeUI";
inline constexpr char LVL_PRACTICE_UI[] = "PracticeUI";
inline constexpr char LVL_PET_INFO_UI[] = "PetInfoUI";
inline constexpr char LVL_INTER_UI[] = "InterUI";
// The constant's name and its text differ here, and the text is what finds the window.
inline constexpr char LVL_CHARM_UI[] = "ShowTimeUI";
inline constexpr char LVL_GIFT_UI[] = "GiftUI";
inline constexpr char LVL_PUBLIC_NOTICE_UI[] = "PublicNoticeUI";
inline constexpr char LVL_BATH_UI[] = "BathUI";
inline constexpr char LVL_TURNCARDS_UI[] = "TurnCardsUI";
inline constexpr char LVL_FANFANLE_UI[] = "FanFanLeUI";
inline constexpr char LVL_WISHFOUNTAIN_UI[] = "WishFountainUI";
inline constexpr char LVL_LUCKYNUMBER_UI[] = "LuckyNumberUI";
inline constexpr char LVL_MSG_BORAD_UI[] = "MsgBoradUI";
inline constexpr char LVL_FRESH_NEWS_UI[] = "FreshNewsUI";
inline constexpr char LVL_GIFT_RECEIVE_UI[] = "GiftReceiveUI";
inline constexpr char LVL_PET_BIRTH_UI[] = "PetBirthUI";
inline constexpr char LVL_SELECT_PET_UI[] = "SelectPetUI";
inline constexpr char LVL_INPUT_PET_NAME_UI[] = "InputPetNameUI";
inline constexpr char LVL_BIRTH[] = "Birth";
inline constexpr char LVL_TASK_UI[] = "TaskUI";
inline constexpr char LVL_ACHIEVEMENT_UI[] = "AchievementUI";
inline constexpr char LVL_TIP_UI[] = "TipUI";
inline constexpr char LVL_STORAGE_UI[] = "StorageUI";
inline constexpr char LVL_GUIDE_UI[] = "GuideUI";
inline constexpr char LVL_BOX_COLLIDER_PANEL[] = "BoxColliderPanel";
inline constexpr char LVL_SHOP_ITEM_DETAIL_UI[] = "ItemDetailUI";
inline constexpr char LVL_ROBOT_UI[] = "RobotUI";
inline constexpr char LVL_INTRODUCE_UI[] = "IntroduceUI";
inline constexpr char LVL_ACHIEVEMENT_NOTICE_UI[] = "AchieveNoticeUI";
inline constexpr char LVL_STREET_PET_INFO_UI[] = "StreetPetInfoUI";
inline constexpr char LVL_Exp_Effect_UI[] = "ExpEffectUI";
inline constexpr char LVL_Sport_Choose_UI[] = "SportChooseUI";
inline constexpr char LVL_Park_FireWork_UI[] = "ParkFireWorkUI";
inline constexpr char LVL_TRADE_UI[] = "TradeUI";
inline constexpr char LVL_SICK_UI[] = "SickUI";
inline constexpr char LVL_MAGICAL_MIRROR_UI[] = "MagicalMirrorUI";
inline constexpr char LVL_MARKET_UI[] = "MarketUI";
inline constexpr char LVL_PLAY_BALL_UI[] = "PlayBallUI";
inline constexpr char LVL_PET_CARE_UI[] = "PetCareUI";

}  // namespace tamsel::UIConst
