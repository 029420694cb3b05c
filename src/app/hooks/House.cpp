// The answers to the house's hooks, and what the house asks of the features out in the world.
#include "house/House.h"
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "bag/BagUse.h"
#include "bag/ui/BagUI.h"
#include "client/GameBridge.h"
#include "family/ui/FamilyProfileUI.h"
#include "house/WeatherMgr.h"
#include "house/paint/PaintMgr.h"
#include "house/robot/RobotMgr.h"
#include "park/Park.h"
#include "petai/NAICmdMgr.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "social/Social.h"
#include "store/TradeUI.h"
#include "street/Street.h"
#include "street/scene/StreetScene.h"
#include "street/scene/ZoneHouse.h"
#include "street/scene/ZoneItem.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// On a visit the player's first dog greets the host's dog it is closest to, the warmer the closer; plain
/// acquaintances and worse do not.
void GreetHostsDog() {
    static const std::map<InterLevel, const char*> Greetings = {{InterLevel::FRIEND, "ia_hello"},
                                                                {InterLevel::GOOD_FRIEND, "ia_smell"},
                                                                {InterLevel::INTIMAC, "ia_intimate"},
                                                                {InterLevel::FOLLOWER, "ia_lick"},
                                                                {InterLevel::FOUNDATION_FRIEND, "ia_hug"}};
    const Ptr<UserData> me = UserMgr::i().MyUserData(), host = UserMgr::i().VisitData();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!me || !host || !pets) return;
    const UserData::Pets mine = me->GetAllVisablePetDatas(false);
    if (mine.empty()) return;
    Ptr<PetData> chosen;
    InterLevel best = InterLevel::ENEMY;
    for (const Ptr<PetData>& theirs : host->GetAllVisablePetDatas(false)) {
        const InterLevel level = InterMgr::i().GetInterLevel(mine.front()->m_nPetId, theirs->m_nPetId);
        if (level > best) {
            best = level;
            chosen = theirs;
        }
    }
    const auto greeting = Greetings.find(best);
    if (!chosen || greeting == Greetings.end()) return;
    const Ref<NNPetAI> dog = pets->GetBind(mine.front()->PetKey()), partner = pets->GetBind(chosen->PetKey());
    if (!dog || !partner) return;
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(dog, greeting->second);
    command.tarPet = partner;
    command.target = true;
    command.PlayBehvior();
}

/// The street's manager binds the street's entry and exit as it is made, so it must be there before the house can be
/// left for the street; the street then starts at the house that was shown.
void ConnectHouseStreet() {
    House::Waking.Remove(&Wiring::Listener());
    House::Waking.Add(&Wiring::Listener(), [] { StreetMgr::i(); });
    House::LeavingForStreet.Remove(&Wiring::Listener());
    House::LeavingForStreet.Add(&Wiring::Listener(), [] {
        const Ptr<UserData> owner = UserMgr::i().VisitData();
        StreetMgr::i().SetStartPlate(owner ? owner->nPlate : -1);
    });
}

}  // namespace

void Wiring::ConnectHouseHooks() {
    // The house
    House::IsTrading.Connect([] { return static_cast<bool>(TradeUI::i()); });
    PaintMgr::SubmitPlace.Connect([](const BagItems& changed) { BagUse::i().SubmitPlace(changed); });
    PaintMgr::OfferRepair.Connect([](const Ptr<BagItem>& item) { BagUse::i().ItemExpire(item); });
    PaintMgr::FindIn.Connect([](const Ptr<BagItem>& item, int level, std::function<void()> refused) {
        BagUse::i().FindIn(item, level, std::move(refused));
    });
    PaintMgr::Harvest.Connect(
        [](const Ptr<BagItem>& item, std::function<void()> refused) { BagUse::i().Harvest(item, std::move(refused)); });
    PaintMgr::IsBagOnFurniture.Connect(
        [] { return BagUI::gNowType == BagUITypeDef::PAINT || BagUI::gNowType == BagUITypeDef::PAINT_YARD; });
    RobotMgr::OpenBagAt.Connect([](int tab) { BagUI::OpenUI(BagUITypeDef::FEED, tab); });
    RobotMgr::CloseBag.Connect(&BagUI::RemoveUI);
    House::IsFriend.Connect([](int userId) { return FrdMgr::i().ContainsFrd(userId); });
    ConnectHouseStreet();
    House::Starting.Remove(&Wiring::Listener());
    House::Starting.Add(&Wiring::Listener(), [] {
        FamilyProfileUI::RemoveUI();
        // A gift that became ready while the player was away waits at the door on the way back, once the lobby is in.
        if (const Ref<House> house = House::i())
            house->Invoke(0, [] {
                if (GiftMgr::Exists()) GiftMgr::i().ToCheckGift();
            });
    });
    House::RoomLeft.Remove(&Wiring::Listener());
    House::RoomLeft.Add(&Wiring::Listener(), [] { InterUI::CloseUI(); });
    House::GreetHostsDog.Connect(GreetHostsDog);
    House::OpenMessageBoard.Connect([] { NewsAndBoradUI::OpenUI(NewsAndBoradUIOpenType::MsgBorad); });
    House::FirstGift.Connect([] { return GiftMgr::i().GetFirstData(); });
    House::BringGift.Connect(
        [](const Ptr<GiftData>& gift, Ref<Node> house) { GiftMgr::i().InitMessagerDog(gift, std::move(house)); });
    House::GiftTaken.Connect([](const Ptr<GiftData>& gift) { GiftMgr::i().RemoveGift(gift); });
    House::GiftPutBack.Connect([](const Ptr<GiftData>& gift) { GiftMgr::i().AddGiftToFirst(gift); });
    House::NextGift.Connect([] { GiftMgr::i().DealNextGift(); });
    // A dog comes to be named, anything else to be looked at, and the gift is opened unless it asks for a relation,
    // which the relations answer. A gift of an item that the tables do not know shows and opens nothing.
    House::GiftHandedOver.Connect([](const Ptr<GiftData>& gift) {
        if (!ItemMgr::i().GetStdItem(gift->itemId)) return;
        if (!UserGuideMgr::i().IsGuideGoing()) {
            if (gift->IsPet())
                ReceivePetFromGiftUI::OpenUI(gift);
            else
                GiftReceiveUI::OpenUI(gift);
        }
        GiftMgr::i().Open(gift);
    });
    WeatherMgr::ShowOnStreet.Connect([](WeatherType shown) {
        const Ref<StreetScene> street = StreetScene::i();
        if (!street) return;
        switch (shown) {
            case WeatherType::SunnyDay: return street->SetSunnyDayEffect();
            case WeatherType::CloudyDay: return street->SetCloudyDayEffect();
            case WeatherType::RainyDay: return street->SetRainyDayEffect(shown);
            case WeatherType::SnowyDay: return street->SetSnowyDayEffect(shown);
        }
    });
    WeatherMgr::ShowInPark.Connect([](WeatherType shown) {
        const Ref<Park> park = Park::i();
        if (!park) return;
        switch (shown) {
            case WeatherType::SunnyDay: return park->SetSunnyDayEffect();
            case WeatherType::CloudyDay: return park->SetCloudyDayEffect();
            case WeatherType::RainyDay: return park->SetRainyDayEffect(shown);
            case WeatherType::SnowyDay: return park->SetSnowyDayEffect(shown);
        }
    });
    PaintMgr::StreetHouseSurface.Connect([](int sub) -> Ref<Node> {
        const Ref<ZoneItem> mine = ZoneItem::Mine();
        return mine && mine->zoneHouse ? mine->zoneHouse->Surface(sub) : nullptr;
    });
    PaintMgr::DressStreetHouse.Connect([](const Ptr<BagItem>& item) { ZoneItem::DressMine(*item); });
    PaintMgr::OpenMagicalMirror.Connect(&MagicalMirrorUI::OpenUI);
}

}  // namespace tamsel
