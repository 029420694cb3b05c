/*
 * Leads a click on one of four options through a check, a confirmation and a second check to a
 * launch around the player's dog and a message to the room. An option's index plus one is the id
 * of its kind throughout. ParkMgr gives the verdicts and may hold a confirmed id back, which
 * FireHeldFirework launches later. From Awake to OnDestroy the window also listens to the room and
 * launches the fireworks of other players.
 */
#include "park/fireworks/ParkFireWorkUI.h"

#include "common/CommonUtils.h"
#include "engine/widgets/Label.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "park/ParkRoom.h"
#include "park/fireworks/FireworksMgr.h"
#include "park/scene/ParkScene.h"
#include "petai/NNPetAI.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

REGISTER_COMPONENT(ParkFireWorkUI);

void ParkFireWorkUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnMain, btn01, btn02, btn03, btn04);
    BIND_HANDLERS(bind, OnBtnClick);
}

void ParkFireWorkUI::Awake() {
    ParkRoom::i().FireworkLit.Add(this, [this](const ParkFirework& firework) { FireWorkCallBack(firework); });
}

void ParkFireWorkUI::OnDestroy() {
    // The listener captures this window, so it must be removed before the window goes. Exists is
    // asked first, as the room may be gone already.
    if (ParkRoom::Exists()) ParkRoom::i().FireworkLit.Remove(this);
}

// Captions are filled here only, so the table of kinds has to be loaded by now; a kind it lacks
// leaves its caption untouched.
void ParkFireWorkUI::Start() {
    // Each kind says what it costs, as the table has it.
    const std::array options = {btn01, btn02, btn03, btn04};
    for (std::size_t index = 0; index < options.size(); ++index) {
        const Ptr<FireWorkEffectItem> kind = FireworksMgr::GetFireWorkItem(static_cast<int>(index) + 1);
        const Ref<Node> caption = options[index] ? options[index]->GetNode().FindDescendant("caption") : nullptr;
        const Ref<Label> label = caption ? caption->GetComponent<Label>() : nullptr;
        if (kind && label) label->SetText(LocalLang::PARK_FIREWORK_COST(kind->cost));
    }
}

void ParkFireWorkUI::OnBtnClick(Node& button) {
    AudioFactory::i()->PlayBtnClickOk();
    if (ParkMgr::RoomLost()) return;
    if (btnMain && &button == &btnMain->GetNode()) return ToggleOptions();
    const std::array options = {btn01, btn02, btn03, btn04};
    for (std::size_t index = 0; index < options.size(); ++index)
        if (options[index] && &button == &options[index]->GetNode()) return ChooseKind(static_cast<int>(index) + 1);
}

void ParkFireWorkUI::FoldOptions() {
    if (isOptionValid) ToggleOptions();
}

void ParkFireWorkUI::ToggleOptions() {
    isOptionValid = !isOptionValid;
    const std::array options = {btn01, btn02, btn03, btn04};
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (!options[index]) continue;
        Node& option = options[index]->GetNode();
        // The options rest at the main button's origin and slide to their own offset, the first to
        // -360 and the last to -90.
        const Vec3 out{btnX[index], 0, 0};
        if (isOptionValid) {
            // Made active before the slide, as folding has switched the option off.
            option.SetActive(true);
            TSTweenTool::SetTweenPosition(option, SlideTime, Vec3(0), out);
        } else {
            TSTweenTool::SetTweenPosition(option, SlideTime, out, Vec3(0));
        }
    }
    if (!isOptionValid)
        Invoke(HideAfter, [this] {
            // The options may have been opened again within the quarter second; hiding them then
            // would leave an open menu with nothing in it.
            if (isOptionValid) return;
            for (const Ref<Button>& option : {btn01, btn02, btn03, btn04}) SetActive(option, false);
        });
}

void ParkFireWorkUI::ChooseKind(int id) {
    const Ptr<FireWorkEffectItem> kind = FireworksMgr::GetFireWorkItem(id);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The messages below read `kind` without a test, relying on the verdict NoKind for an id that
    // the table lacks.
    switch (ParkMgr::i().CheckFirework(id)) {
        case FireworkVerdict::NoKind: return;
        case FireworkVerdict::PoorBones:
            return TipMgr::i().Alert(LocalLang::BUY_USE_BONE_LACK(me->moneyData->TotalBone(), kind->cost));
        case FireworkVerdict::PoorVip: return TipMgr::i().Alert(LocalLang::POOR_VIP_LEVEL_TO_USE(kind->vip));
        case FireworkVerdict::Go: break;
    }
    // Only the id is kept for the answer, which may come much later; the kind is looked up again
    // when it is launched.
    TipMgr::i().Confirm(LocalLang::SPEND_TO_BUY_FIREWORK(kind->cost), Callback([this, id] { PlayFireWork(id); }));
}

// Null outside the park or without a dog there; the launch then takes place around the origin.
Ref<Node> ParkFireWorkUI::SelectedDog() const {
    const Ref<Park> park = Park::i();
    return park ? park->GetUserDog(UserMgr::i().strMyUserId()) : nullptr;
}

void ParkFireWorkUI::PlayFireWork(int id) {
    // While the guide's task is open, it goes up once the task is committed.
    if (ParkMgr::i().ConfirmFirework(id)) Fire(id);
}

void ParkFireWorkUI::FireHeldFirework() {
    // An id of 0 means that nothing is held. The held id is only read here, not cleared.
    if (const int held = ParkMgr::i().curPlayFireId; held != 0 && FireworksMgr::i()) Fire(held);
}

void ParkFireWorkUI::Fire(int id) {
    // The purse may have changed since the player chose; a firework that cannot be paid does not go up.
    if (ParkMgr::i().CheckFirework(id) != FireworkVerdict::Go) return;
    const Ref<FireworksMgr> fireworks = FireworksMgr::i();
    const Ref<Node> dog = SelectedDog();
    if (fireworks) fireworks->PlayFireWork(id, dog);
    // The room gets a point drawn separately from those of the local rockets, and it is told even
    // when there is no manager to launch anything here.
    SendPlayFireWorkMsg(id, fireworks ? fireworks->GetOtherPlayPositon(dog) : Vec3(0, FireworksMgr::Height, 0));
}

void ParkFireWorkUI::SendPlayFireWorkMsg(int id, Vec3 pos) {
    ParkMgr::i().SendPlayFireWorkMsg(id, pos);
}

void ParkFireWorkUI::FireWorkCallBack(const ParkFirework& firework) {
    // Kinds that the table does not have, or none at all, are nobody's firework.
    const Ptr<FireWorkEffectItem> kind = FireworksMgr::GetFireWorkItem(firework.kind);
    if (!kind) return;
    // The player's own firework went up in Fire already, so launching it here would show it twice.
    // The chat hint below is for everyone's, and is left out only when the user is not known.
    if (firework.userId != UserMgr::i().MyUserId())
        if (const Ref<FireworksMgr> fireworks = FireworksMgr::i())
            fireworks->PlayCallBackFireWork(firework.kind, firework.at);
    if (const Ptr<UserData> player = ParkRoom::GetUserData(std::to_string(firework.userId)))
        Park::AddChatHint(LocalLang::PARK_USE_FIREWORK_HINT(player->m_NickName, kind->name));
}

}  // namespace tamsel
