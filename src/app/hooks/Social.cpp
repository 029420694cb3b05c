// The answers to the hooks of friends, chat and the records: their windows, which the managers do not know, and what
// they need of the street and the account beside them.
#include "social/Social.h"
#include "account/pay/PayProtocol.h"
#include "app/hooks/Hooks.h"
#include "bag/ui/BagUI.h"
#include "client/GameBridge.h"
#include "engine/scene/Template.h"
#include "hud/GiftEffects.h"
#include "race/Race.h"
#include "race/ui/RaceUI.h"
#include "relations/Relations.h"
#include "street/Street.h"
#include "world/user/MoneyPayment.h"

namespace tamsel {

void Wiring::ConnectSocialHooks() {
    FrdMgr::StreetUserData.Connect(
        [](int userId) { return StreetMgr::Exists() ? StreetMgr::i().GetStreetUserData(userId) : nullptr; });
    FreshNewsData::PaymentReported.Connect([] {
        if (GameBridge::tsClient) GetLogic<PayLogic>().PayOK();
    });
    FrdMgr::FreshPanel.Connect([](const std::string& cmd) {
        if (const Ref<FrdListUI> panel = FrdListUI::i()) panel->UpdateCurrTab(cmd);
    });
    MsgMgr::BabiesBorn.Connect([] {
        if (GameBridge::tsClient) GetLogic<BabyLogic>().GetBaby();
    });
    MsgMgr::RelationEnded.Connect([](int petId, int otherPetId) { InterMgr::i().Del(petId, otherPetId); });
    MsgMgr::AnswerBirth.Connect([](int babyState, int otherPetId, int petId, bool agree) {
        const auto dto = GetDto<InterDto>();
        dto->babyState = babyState;
        dto->tPetId = otherPetId;
        dto->petId = petId;
        agree ? GetLogic<InterLogic>().SendAgreeBirth(dto) : GetLogic<InterLogic>().SendRefuseBirth(dto);
    });
    WorldMsgMng::Arrived.Connect(&BrodcastUI::Play);
    BrodcastUI::PlayRain.Connect([](const std::string& itemId, int direct) {
        if (const Ref<TexiaoUI> rain = TexiaoUI::i()) return rain->Play(itemId, direct);
        if (const Ref<TexiaoUI> rain = TexiaoUI::AddUI()) rain->Play(itemId, direct);
    });
    BrodcastUI::PanelOnRight.Connect([] { return BagUI::IsOpen(); });
    BrodcastUI::PlayParticles.Connect([](const std::string& itemId) {
        // Over the scene and the head-up display, and under the windows, so that a window stays readable.
        if (!TexiaoAll::i())
            if (const Ref<Node> layer = UIParent::LayerRoot(UILayerDef::FullScreenLayer))
                Instantiate("Template/TexiaoAll", layer);
        if (const Ref<TexiaoAll> particles = TexiaoAll::i()) particles->Play(itemId);
    });
    FrdItemAttr::RaceOpen.Connect([] { return RaceUI::i() != nullptr; });
    FrdItemAttr::ExpectRacerPets.Connect([] { RaceMgr::i().isNeedParse = true; });
    FrdItemAttr::TakeRacer.Connect(&RaceUI::TakeFriendRacer);
    GiftReceiveUI::AnswerRequest.Connect([](const Ptr<GiftData>& gift, bool agree) {
        const auto dto = GetDto<InterDto>();
        dto->giftId = gift->id;
        dto->giftState = gift->state;
        agree ? GetLogic<InterLogic>().SendAgree(dto) : GetLogic<InterLogic>().SendRefuse(dto);
    });
    GiftUI::SendForAdvance.Connect([](const std::any& inter, const std::string& itemId, const std::string& words,
                                      const Ptr<MoneyPayment>& price, ParamDtoDelegate answered) {
        const auto* relation = std::any_cast<Ptr<InterData>>(&inter);
        if (!relation || !*relation) return;
        const auto dto = GetDto<InterDto>();
        dto->interData = *relation;
        dto->itemId = itemId;
        dto->sendWord = words;
        dto->Prepay(price);
        dto->uiCallback = std::move(answered);
        GetLogic<InterLogic>().SendGiftForAdvance(dto);
    });
}

}  // namespace tamsel
