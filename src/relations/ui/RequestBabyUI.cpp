#include "relations/ui/RequestBabyUI.h"

#include "client/Prepaid.h"
#include "engine/widgets/Label.h"
#include "relations/InterProtocol.h"
#include "relations/ui/InterUI.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;

/// The request's baby state is shown at once; a refusal puts back what the pair had, unless a reply changed it.
class BabyStateAhead final : public Prepaid {
public:
    BabyStateAhead(Ptr<InterData> pair, int sent) : pair(std::move(pair)), before(this->pair->baby), sent(sent) {}
    void GiveBack(const BaseDto&) override {
        if (pair->baby == sent) pair->baby = before;
    }

private:
    Ptr<InterData> pair;
    int before, sent;
};

/// The other dog's owner as the relation names him, else as the dog's record does.
std::string OtherOwnerName(const InterData& pair) {
    if (!pair.tNickName.empty()) return pair.tNickName;
    const Ptr<PetData> other = pair.tPetData();
    return other ? other->m_NickName : std::string();
}

}  // namespace

REGISTER_COMPONENT(RequestBabyUI);

void RequestBabyUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, labSelfCode, labOtherCode, toggleSelf);
    BIND_HANDLERS(bind, OnValueChange1, OnValueChange2, OnClickSend, OnClose);
}

void RequestBabyUI::Init(Ptr<InterData> pair) {
    interData = std::move(pair);
    babyState = C::BABY_REQ_U_U;
    toggleSelf->SetChecked(true);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    labSelfCode->SetText(me ? me->m_NickName : std::string());
    labOtherCode->SetText(interData ? OtherOwnerName(*interData) : std::string());
}

void RequestBabyUI::OnValueChange1(bool on) {
    if (on) babyState = C::BABY_REQ_U_U;
}

void RequestBabyUI::OnValueChange2(bool on) {
    if (on) babyState = C::BABY_REQ_U_T;
}

void RequestBabyUI::OnClickSend() {
    if (!interData) return OnClose();
    const auto dto = GetDto<InterDto>();
    dto->interData = interData;
    dto->babyState = babyState;
    dto->Prepay(New<BabyStateAhead>(interData, babyState));
    GetLogic<InterLogic>().SenBabyReq(dto);
    interData->baby = babyState;
    OnClose();
}

void RequestBabyUI::OnClose() {
    GetNode().SetActive(false);
    if (const Ref<InterUI> window = InterUI::i()) window->BabyRequestClosed();
}

}  // namespace tamsel
