// The server's module keys and the classes that handle their replies. The client binds its own two itself.
#include "account/login/LoginProtocol.h"
#include "account/pay/PayProtocol.h"
#include "activities/Activities.h"
#include "bag/BagLogic.h"
#include "beauty/Beauty.h"
#include "family/Family.h"
#include "game/start/PingPong.h"
#include "game/start/Wiring.h"
#include "house/WeatherProtocol.h"
#include "items/shit/ShitProtocol.h"
#include "minigames/Minigames.h"
#include "park/Park.h"
#include "pet/PetProtocol.h"
#include "pet/training/PracticeProtocol.h"
#include "race/Race.h"
#include "relations/Relations.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "store/TradeProtocol.h"
#include "street/Street.h"
#include "tasks/TaskProtocol.h"
#include "tasks/achievements/AchievementProtocol.h"
#include "travel/Travel.h"
#include "world/user/UserProtocol.h"

namespace tamsel {

// Fills the ActionMgr it is given with one handler class per module key: the class goes in as a
// template argument, so it must be a complete type here, and the key as the only run-time
// argument. Keys are either literals, such as "pay", or a feature's own MSG_VAL constant. The
// function reads no game state and keeps nothing itself, so what it registers is the same on each
// call. A new server module needs its header included above and one line in this list.
void Wiring::BindActions(ActionMgr& actions) {
    actions.AddAction<PayAction>("pay");
    actions.AddAction<LoginAction>("login");
    actions.AddAction<UserAction>("user");
    actions.AddAction<PingPongAction>("ping_pong");
    actions.AddAction<PetAction>("pets");
    actions.AddAction<PracticeAction>("practice");
    // This key comes from a constant of the feature instead of a literal. A key changed there is
    // followed here by itself, while a literal such as "pets" has to be edited in this list.
    actions.AddAction<InterAction>(InterConst::MSG_VAL);
    actions.AddAction<ShopAction>(ShopConst::MSG_VAL);
    actions.AddAction<BagAction>("bag");
    // The bag answers under two keys with a class for each, so a new bag message has to go to the
    // class whose key it arrives under.
    actions.AddAction<BagIdxAction>(BagIdxConst::MSG_VAL);
    actions.AddAction<ParkAction>(ParkConst::MSG_VAL);
    actions.AddAction<StreetAction>(StreetConst::MSG_VAL);
    actions.AddAction<FrdAction>(FrdConst::MSG_VAL);
    actions.AddAction<ChatAction>(ChatConst::MSG_VAL);
    actions.AddAction<CharmAction>(CharmConst::MSG_VAL);
    actions.AddAction<MiniGameAction>(MiniGameConst::MSG_VAL);
    actions.AddAction<GiftAction>(GiftConst::MSG_VAL);
    actions.AddAction<PublicNoticeAction>(PublicNoticeConst::MSG_VAL);
    actions.AddAction<MsgBoradAction>(MsgBoardConst::MSG_VAL);
    // The constant is MsgConst, close in name to MsgBoardConst one line up. A swap would still
    // compile and would bind the wrong class to each key.
    actions.AddAction<FreshNewsAction>(MsgConst::MSG_VAL);
    actions.AddAction<BeautyAction>(BtyConst::MSG_VAL);
    actions.AddAction<RaceAction>(RaceConst::MSG_VAL);
    actions.AddAction<BabyAction>(BabyConst::MSG_VAL);
    actions.AddAction<LoginAwardsAction>(LoginAwardsConst::MSG_VAL);
    actions.AddAction<TaskAction>("task");
    actions.AddAction<AchievementAction>("achieve");
    actions.AddAction<FindPwdAction>("find");
    actions.AddAction<PhbAction>(PHBConst::MSG_VAL);
    actions.AddAction<MagicalChestAction>(MagicalChestConst::MSG_VAL);
    actions.AddAction<WeatherAction>(WeatherConst::MSG_VAL);
    actions.AddAction<ShitAction>("shit");
    actions.AddAction<TradeAction>(TradeConst::MSG_VAL);
    actions.AddAction<TravelAction>(TravelConst::MSG_VAL);
    actions.AddAction<FamilyAction>(FamilyConst::MSG_VAL);
    actions.AddAction<ActivityAction>(ActivityConst::MSG_VAL);
    actions.AddAction<ZExchangeAction>(ZExchangeConst::MSG_VAL);
}

}  // namespace tamsel
