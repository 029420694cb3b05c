// The answers to the hooks of friends, chat and the records: their windows, which the managers do not know, and what
// they need of the street and the account beside them.
#include "social/Social.h"
#include "account/platform/PlatformMgr.h"
#include "activities/awards/ui/LoginAwardsUI.h"
#include "app/hooks/Hooks.h"
#include "bag/ui/BagUI.h"
#include "client/GameBridge.h"
#include "engine/scene/Template.h"
#include "hud/GiftEffects.h"
#include "race/Race.h"
#include "race/ui/RaceUI.h"
#include "relations/Relations.h"
#include "street/Street.h"
#include "street/ui/StreetUI.h"

namespace tamsel {

void Wiring::ConnectSocialHooks() {
    // Exists() is asked before i(), so a lookup without a street manager answers null, and the
    // caller has to expect that.
    FrdMgr::StreetUserData.Connect(
        [](int userId) { return StreetMgr::Exists() ? StreetMgr::i().GetStreetUserData(userId) : nullptr; });
    FreshNewsData::PaymentReported.Connect([] {
        // Without a client there is nothing to carry the question, so the report is passed over;
        // births below are treated alike.
        if (GameBridge::tsClient) PlatformMgr::AskPayments();
    });
    // The two panels are refreshed independently, as either may be open without the other. The
    // command matters only to the friend list, which picks its tab's update by it.
    FrdMgr::FreshPanel.Connect([](const std::string& cmd) {
        if (const Ref<FrdListUI> panel = FrdListUI::i()) panel->UpdateCurrTab(cmd);
        if (const Ref<StreetUI> street = StreetUI::i()) street->ShowCardButtons();
    });
    MsgMgr::BabiesBorn.Connect([] {
        if (GameBridge::tsClient) BabyMgr::AskLitters();
    });
    MsgMgr::RelationEnded.Connect([](int petId, int otherPetId) { InterMgr::i().Del(petId, otherPetId); });
    // Here the other dog's id comes before the player's side, while RelationEnded has `petId`
    // first. They are all plain ints, so the compiler would not notice a swap.
    MsgMgr::AnswerBirth.Connect([](int babyState, int otherPetId, int petId, bool agree) {
        InterMgr::i().AnswerBirth(babyState, otherPetId, petId, agree);
    });
    WorldMsgMng::Arrived.Connect(&BrodcastUI::Play);
    BrodcastUI::PlayRain.Connect([](const std::string& itemId, int direct) {
        // A window that already stands plays the effect and ends the call; only without one is
        // another added, so they do not pile up. If none can be added, the effect is skipped.
        if (const Ref<TexiaoUI> rain = TexiaoUI::i()) return rain->Play(itemId, direct);
        if (const Ref<TexiaoUI> rain = TexiaoUI::AddUI()) rain->Play(itemId, direct);
    });
    BrodcastUI::PanelOnRight.Connect([] { return BagUI::IsOpen(); });
    BrodcastUI::PlayParticles.Connect([](const std::string& itemId) {
        // Over the scene and the head-up display, and under the windows, so that a window stays readable.
        if (!TexiaoAll::i())
            if (const Ref<Node> layer = UIParent::LayerRoot(UILayerDef::FullScreenLayer))
                Instantiate("Template/TexiaoAll", layer);
        // Looked up afresh, this serves both particles that stood already and those just made from
        // the template. With no full-screen layer to hang them on, nothing plays.
        if (const Ref<TexiaoAll> particles = TexiaoAll::i()) particles->Play(itemId);
    });
    FrdItemAttr::RaceOpen.Connect([] { return RaceUI::i() != nullptr; });
    FrdMgr::RacerPetsCame.Connect([](const JsonTable& recd) { RaceMgr::i().ParseFrdPetsData(recd); });
    FrdItemAttr::TakeRacer.Connect(&RaceUI::TakeFriendRacer);
    FrdItemAttr::OpenInvitation.Connect([] { LoginAwardsUI::OpenUI(LoginAwardsUI::State::Invite); });
    // The gift is read without a test for null, so the caller must pass one.
    GiftMgr::AnswerRequest.Connect(
        [](const Ptr<GiftData>& gift, bool agree) { InterMgr::i().AnswerRequest(gift->id, gift->state, agree); });
    GiftMgr::SendGiftForAdvance.Connect([](const std::any& inter, const std::string& itemId, const std::string& words,
                                           const Ptr<Prepaid>& price, ParamDtoDelegate shown) {
        // The pointer form of any_cast gives null for another type instead of throwing. The value
        // must hold exactly a Ptr<InterData>, and not an empty one; otherwise nothing is sent and
        // `shown` is never called.
        const auto* relation = std::any_cast<Ptr<InterData>>(&inter);
        if (relation && *relation) InterMgr::i().SendGiftForAdvance(*relation, itemId, words, price, std::move(shown));
    });
}

}  // namespace tamsel
