// What is forgotten at a logout, in order. The client, the pets and the root object are gone by now.
#include "activities/Activities.h"
#include "bag/BagUse.h"
#include "beauty/Beauty.h"
#include "client/resource/EngineTools.h"
#include "family/Family.h"
#include "game/GlobalParameters.h"
#include "game/start/Wiring.h"
#include "house/paint/PaintMgr.h"
#include "hud/DecreaseFloatTextUI.h"
#include "park/Park.h"
#include "race/Race.h"
#include "relations/Relations.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "street/Street.h"
#include "travel/Travel.h"
#include "ui/TipMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {

void Wiring::ClearPlayerData() {
    PetCareMgr::Drop();  // or the next player would report this one's meals and pick-ups
    GlobalParameters::LeaveModes();
    TaskMgr::GC();
    AchievementMgr::GC();
    UserGuideMgr::GC();
    BagMgr::GC();
    BagUse::Drop();
    // Leaving first lets the street hand its cards on and let its walkers go; outside the street it does no harm.
    if (StreetMgr::Exists()) StreetMgr::i().Exit();
    StreetMgr::Destory();
    PaintMgr::LogoutGC();
    LoginAwardsMgr::GC();
    ShopMgr::i().GC();
    FrdMgr::Drop();
    FreshNewsMgr::Drop();
    MsgBoradMgr::GC();
    GiftMgr::Drop();
    PublicNoticeMgr::GC();
    PhbMgr::GC();
    InterMgr::Drop();
    BabyMgr::Drop();  // or the next player would be offered this one's litters
    TipMgr::GC();
    DecreaseFloatTextUI::ClearQueue();  // or the next player would see this one's losses of power drift away
    FamilyMgr::GC();
    ActivityMgr::GC();
    ZExchangeMgr::i().GC();
    SummerActivityUI::ForgetRequests();
    TravelMgr::GC();
    TravelNoticeUI::ClearQueue();  // or the next player would be told what this one found on the board
    ParkRoom::Drop();              // or the next player would meet this one's park rooms and their dogs
    RaceMgr::Drop();               // its counts, record, rankings, opponents and friends' dogs; the tables stay
    PetPrimpMgr::Drop();           // the best score, the ranks and the ranking; the themes stay
    BeautyMgr::Drop();             // or the next player would find this one's sign-up refused and votes listed
    EngineTools::GC();
    VipUI::ForgetOpening();     // or the next player's VIP window would open on this one's notice page
    NActEggUI::ForgetEgg();     // or the next player's taps would go on opening this one's egg
    CommonActivityMgr::Drop();  // the tables stay
    SummerActivityMgr::Drop();
}

}  // namespace tamsel
