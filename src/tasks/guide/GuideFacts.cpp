// The guide moves on as the player does what its step asks: the food, water and ball guides through the menu, the bag
// and the play, the bath guide through the bathroom's door and the shop, and the first notice as the game is entered.
#include "tasks/guide/GuideFacts.h"

#include "bag/BagFacts.h"
#include "game/GameFacts.h"
#include "game/Hud.h"
#include "house/HouseFacts.h"
#include "items/ItemFacts.h"
#include "shop/Shop.h"
#include "shop/ShopFacts.h"
#include "tasks/guide/UserGuideUI.h"
#include "world/Facts.h"
#include "world/tasks/TaskConst.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {
namespace {

UserGuideMgr& Guide() {
    return UserGuideMgr::i();
}

bool InBallGuide() {
    return Guide().IsDoing(TaskConst::GUIDE_BALL_ID);
}

bool InBagGuide() {
    return Guide().IsInBagGuide();
}

bool InBathGuide() {
    return Guide().IsDoingBath();
}

/// The step after the shown one, while `going` holds.
template <class Fact>
void NextWhile(Tracked& owner, bool (*going)()) {
    Facts::Hear<Fact>(owner, [going](const Fact&) {
        if (going()) Guide().DoNextStep();
    });
}

void HearTheMenuAndTheBag(Tracked& owner) {
    NextWhile<MenuOpened>(owner, InBagGuide);
    NextWhile<FeedBagOpened>(owner, InBagGuide);
    NextWhile<BagShelfChosen>(owner, InBallGuide);
    Facts::Hear<ItemPutDown>(owner, [](const ItemPutDown&) {
        if (!InBagGuide()) return;
        Guide().DoNextStep();
        Hud::CloseMenu();
    });
}

/// A throw takes two steps: the one that asks for it, and the one that follows the ball.
void HearTheBall(Tracked& owner) {
    NextWhile<BallPlayStarted>(owner, InBallGuide);
    Facts::Hear<BallThrown>(owner, [](const BallThrown&) {
        for (int step = 0; step < 2; ++step)
            if (InBallGuide()) Guide().DoNextStep();
    });
    Facts::Hear<BallStoppedInAir>(owner, [](const BallStoppedInAir& stopped) {
        Guide().DoNextStep();
        UserGuideMgr::PointAt(stopped.ball, E_FINGER_DIRECTION::E_LEFT);
    });
}

/// The bath guide moves on as the player comes into the bathroom and as a goods card is tapped; its overlay gives way
/// as the bathroom's door opens from the living room, and once the brush is bought the shop closes.
void HearTheBath(Tracked& owner) {
    NextWhile<BathRoomEntered>(owner, InBathGuide);
    Facts::Hear<BathRoomDoorSwiped>(owner, [](const BathRoomDoorSwiped&) {
        if (InBathGuide()) Guide().CloseGuideUI();
    });
    NextWhile<GoodsTapped>(owner, InBathGuide);
    Facts::Hear<PurchaseConfirmed>(owner, [](const PurchaseConfirmed&) {
        if (!InBathGuide()) return;
        Guide().DoNextStep();
        Guide().CloseGuideUI();
        if (const auto shop = ShopUI::i()) shop->OnClickClose();
    });
}

}  // namespace

void HearGuideFacts(Tracked& owner) {
    Facts::Hear<PlayerInGame>(owner, [](const PlayerInGame&) {
        if (Guide().bIsFirstEnter() && Guide().IsGuideGoing())
            UserGuideUI::OpenUI(E_GUIDE_UI_TYPE::E_GUIDE_FIRST_NOTICE);
        else
            Guide().DoNextStep();
    });
    HearTheMenuAndTheBag(owner);
    HearTheBall(owner);
    HearTheBath(owner);
}

}  // namespace tamsel
