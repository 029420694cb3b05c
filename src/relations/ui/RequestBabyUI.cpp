/*
 * Shows the request panel for one pair, keeps the choice its toggles stand at, and on sending
 * hands both to InterMgr. Init sets pair and choice afresh; closing only hides the node, so the
 * earlier pair stays held until the next Init.
 */
#include "relations/ui/RequestBabyUI.h"

#include "engine/widgets/Label.h"
#include "relations/InterMgr.h"
#include "relations/ui/InterUI.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;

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
    // Set directly, so the first choice does not depend on whether checking the toggle raises its
    // event.
    babyState = C::BABY_REQ_U_U;
    toggleSelf->SetChecked(true);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    labSelfCode->SetText(me ? me->m_NickName : std::string());
    labOtherCode->SetText(interData ? OtherOwnerName(*interData) : std::string());
}

// Switching off is ignored here and in OnValueChange2: the toggle that goes on decides, in
// whichever order the two events come.
void RequestBabyUI::OnValueChange1(bool on) {
    if (on) babyState = C::BABY_REQ_U_U;
}

void RequestBabyUI::OnValueChange2(bool on) {
    if (on) babyState = C::BABY_REQ_U_T;
}

void RequestBabyUI::OnClickSend() {
    if (!interData) return OnClose();
    InterMgr::i().AskBaby(interData, babyState);
    OnClose();
}

void RequestBabyUI::OnClose() {
    GetNode().SetActive(false);
    if (const Ref<InterUI> window = InterUI::i()) window->BabyRequestClosed();
}

}  // namespace tamsel
