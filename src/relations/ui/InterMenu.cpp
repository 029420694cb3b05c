/*
 * Turns taps on a group's actions into interactions between two dogs, or into the reason for a
 * refusal. Init matches each entry with its row by index, and Fresh greys those the real relation
 * has not reached. DoSomething is the gate: CheckAction looks at stage and power, CanInteract
 * holds back a pair whose value has run ahead of its real relation, and then DoMating or Interact
 * takes over. A pair held back may be led through OnSendGift to the gift window. The reply to an
 * action only redraws the open menu.
 */
#include "relations/ui/InterMenu.h"

#include "client/BaseData.h"
#include "common/DebugTool.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/InterMgr.h"
#include "relations/ui/InterUI.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using C = InterConst;
namespace L = LocalLang;

constexpr double BabyRequestShownAgainHours = 2;

// A missing record on either side counts as too low, so callers need no null check of their own.
bool BothAtLeast(const InterData& pair, int level) {
    const Ptr<PetData> mine = pair.petData(), other = pair.tPetData();
    return mine && other && mine->level() >= level && other->level() >= level;
}

/// The other dog's owner, as the relation names it or else as the dog's record does.
int OwnerOf(const InterData& pair) {
    if (pair.tUserId) return pair.tUserId;
    const Ptr<PetData> other = pair.tPetData();
    return other ? other->userId : 0;
}

/// A guard robot that keeps strangers from leaving messages turns a gift away too.
bool RefusesMessages(const UserData& owner) {
    using G = GuardRobotType;
    const G type = owner.guardRobotType;
    // An overdue robot refuses nothing, whatever its type.
    return !owner.IsGuardRobotOverrude() && (type == G::Forbit_LevMsg || type == G::Prevent_Stranger_Forbit_LevMsg ||
                                             type == G::Auto_Pick_Coin_Forbit_LevMsg || type == G::ALL);
}

}  // namespace

REGISTER_COMPONENT(InterSubMenu);
REGISTER_COMPONENT(InterMenu);

// Indexed by the group's type in Reset, where the remainder keeps the index in range: type 5 would
// take the second place.
const std::array<Vec3, 4> InterMenu::interPosArr = {Vec3{-140, 140, 0}, {0, 200, 0}, {140, 140, 0}, {200, 0, 0}};

// An action

void InterSubMenu::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, index);
    BIND_FIELDS(bind, button);
}

void InterSubMenu::Init(const InterXmlData* row, Ptr<InterData> pair) {
    // A bare pointer into the group's dictionary, so the rows must stay in place while the entry
    // is in use. It is null when the dictionary has no row for this index; Fresh and DoSomething
    // then do nothing.
    xmlData = row;
    interData = std::move(pair);
}

void InterSubMenu::Fresh() {
    if (!xmlData || !interData) return;
    // Greying is only a display of the stage: a row of level 3 is grey at index 2 and clear at
    // index 3. The binding refusal comes from CheckAction when the entry is tapped.
    button->SetGrey(InterMgr::GetRealRelationIndex(*interData) < xmlData->lvl);
}

// A group

void InterMenu::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, type);
    BIND_FIELDS(bind, menu, subMenu, subMenus);
    BIND_HANDLERS(bind, ClickMenu, ClickSubMenu);
}

void InterMenu::Reset() {
    menu->SetLocalPosition(interPosArr[std::size_t(type) % interPosArr.size()]);
    for (const Ref<InterSubMenu>& entry : subMenus) {
        // Entries are gathered at the group's centre and hidden, ready to be opened again.
        entry->GetNode().SetLocalPosition(Vec3(0));
        entry->GetNode().SetActive(false);
    }
}

void InterMenu::Init(Ptr<InterData> pair) {
    interData = std::move(pair);
    xmlDataDic = InterMgr::i().GetXmlDataDic(type);
    for (const Ref<InterSubMenu>& entry : subMenus) {
        const InterXmlData* row = nullptr;
        if (xmlDataDic)
            if (const auto found = xmlDataDic->find(entry->index); found != xmlDataDic->end()) row = &found->second;
        entry->Init(row, interData);
    }
}

void InterMenu::Fresh() {
    for (const Ref<InterSubMenu>& entry : subMenus) entry->Fresh();
}

void InterMenu::ShowSubMenu(bool isShow) {
    subMenu->SetActive(isShow);
}

void InterMenu::ClickMenu() {
    if (!interData) return;
    // Only the intimacy group has a level limit of its own, and both dogs must meet it.
    if (type == C::INTER_MENU_INTIMACY && !BothAtLeast(*interData, C::INTER_OPEN_HUG_LVL))
        return TipMgr::i().Alert(L::INTER_LEVEL_LIMIT_DOUBLE_HINT(C::INTER_OPEN_HUG_LVL));
    AudioFactory::i()->PlaySound("Audio/Sound/inter_menu");
    // Greys are brought up to date before the group opens, as the relation may have changed since
    // the last time.
    Fresh();
    if (const Ref<InterUI> ui = InterUI::i()) ui->OpenSubMenu(type);
}

void InterMenu::ClickSubMenu(Node& tapped) {
    // The tapped node may be a child of the entry, so the search goes up through its parents.
    if (const Ref<InterSubMenu> entry = tapped.GetComponentInParent<InterSubMenu>()) DoSomething(*entry);
}

// Returns false when the action was refused or not made, and true once it has been dealt with,
// which includes a refusal by the park. The checks run before Interact, so a refused action sends
// nothing.
bool InterMenu::DoSomething(InterSubMenu& entry) {
    if (!entry.xmlData || !interData) return false;
    const InterXmlData& row = *entry.xmlData;
    InterData& pair = *interData;
    switch (InterMgr::CheckAction(pair, row)) {
        case InterVerdict::LevelLow:
            TipMgr::i().Alert(L::INTER_LIMIT_HINT(InterMgr::LevelNameOf(row.lvl, pair.IsSameSex())));
            return false;
        case InterVerdict::PowerLack:
            TipMgr::i().Confirm(L::HINT_POWER_LACK(row.power), Callback([] { ShopMgr::i().OpenShopPower(); }));
            return false;
        case InterVerdict::Go: break;
    }
    if (!CanInteract()) return false;
    // Mating leaves the common path here, since it needs the other side's consent and its own game
    // instead of a single request.
    if (row.type == C::MATING_TYPE && row.id == C::MATING_ID) return DoMating(row);
    const bool inPark = InterUI::InPark();
    if (inPark && InterUI::ParkRefuses(OwnerOf(pair))) return true;
    // An empty result means that the action was not made. Otherwise its value is handed on to the
    // park's animation; the one at home does without it.
    const std::optional<int> after = InterMgr::i().Interact(interData, row, Callback(&InterMenu::FreshUI));
    if (!after) return false;

    const Ref<InterUI> ui = InterUI::i();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    // The interaction has already been made at this point, so a missing window or scene costs only
    // the animation and the result is still true.
    if (!ui || !pets) return true;
    if (inPark) {
        InterUI::StartInPark(ui->MyAI(), ui->OtherAI(), row.cmd, *after);
    } else {
        pets->StartInterAction(ui->MyAI(), ui->OtherAI(), row.cmd, nullptr, {});
    }
    // A change that stayed here has no reply to show it.
    if (!pair.IsFromServer()) ui->FreshCurMenu();
    return true;
}

bool InterMenu::DoMating(const InterXmlData& row) {
    InterData& pair = *interData;
    DebugTool::Log("[InterMenu.DoMating] state {} baby {}", pair.state, pair.baby);
    // General refusals come first; only a pair that may mate now goes on to the state of its
    // request below.
    switch (InterMgr::i().CheckMating(pair)) {
        case MatingVerdict::SameSex: TipMgr::i().Alert(L::SAME_SEX_CANNOT_CONCEIVE); return false;
        case MatingVerdict::NotLovers: TipMgr::i().Alert(L::INTER_NEED_LOVER); return false;
        case MatingVerdict::DayFull:
            TipMgr::i().Alert(L::OVER_MAKE_LOVE_LIMIT(InterData::MAX_XO_CONT_PER_DAY));
            return false;
        case MatingVerdict::Resting:
            TipMgr::i().Alert(L::MAKE_LOVE_INTERVAL_HINT(InterData::XXOO_WAIT_MIN, InterMgr::MatingRestLeft(pair)));
            return false;
        case MatingVerdict::Go: break;
    }
    // Server time is used, so the two hours do not depend on the device's clock.
    const DateTime now = BaseData::nowServerDateTime;
    const Ref<InterUI> ui = InterUI::i();
    // An accepted request opens the game, a pregnancy only gives a notice, and the player's open
    // request waits out its time. In the remaining listed states the request window is shown. True
    // is returned whatever the state.
    switch (pair.baby) {
        case C::BABY_ACCEPT_U:
        case C::BABY_ACCEPT_T: InterUI::OpenMatingGame(interData, row); break;
        case C::BABY_HAVE_U:
        case C::BABY_HAVE_T: NoticeUI::INote(L::CANNOT_INTER_WHEN_PREGNANCY); break;
        case C::BABY_REQ_U_U:
        case C::BABY_REQ_U_T:
            // The other owner may never have seen the request: after two hours it may be made again.
            if ((now - pair.reqBabyTime).TotalHours() > BabyRequestShownAgainHours) {
                if (ui) ui->ShowRequstBabyUI();
            } else {
                NoticeUI::INote(L::REQUEST_SEND_SUCC);
            }
            break;
        case C::BABY_ZERO:
        case C::BABY_NONE:
        case C::BABY_REQ_T_U:
        case C::BABY_REQ_T_T:
            if (ui) ui->ShowRequstBabyUI();
            break;
        default: break;
    }
    return true;
}

bool InterMenu::CanInteract() {
    InterData& pair = *interData;
    // Compares the stage the pair really has with the one its value would allow. Where the value
    // has reached a stage that must be agreed on, the state decides whether to ask, to wait or to
    // go on.
    const int real = InterMgr::GetRealRelationIndex(pair), byValue = InterMgr::GetRelationIndexByVal(pair.val);
    if (real == C::INTER_INDEX_LOVER) return true;
    // Puts the question only if HasPartner finds no partner. The callers return false afterwards,
    // so the tapped action is not made even if the player agrees; the gift comes first and the
    // action must be tapped again.
    const auto askWithGift = [this](TextKey question) {
        if (InterMgr::HasPartner(interData)) return TipMgr::i().Alert(L::HAS_PARTNER_HINT);
        TipMgr::i().Confirm(question, Callback(&InterMenu::OnSendGift));
    };
    const bool same = pair.IsSameSex();
    if (byValue == C::INTER_INDEX_LOVER) {
        // Levels are tested before the state, so a pair too young for the stage is never asked for
        // a gift.
        if (!BothAtLeast(pair, C::INTER_LAST_OPEN_LVL)) {
            TipMgr::i().Alert(L::QH_LACK_LEVEL(C::INTER_LAST_OPEN_LVL));
            return false;
        }
        switch (pair.state) {
            case C::STATE_NONE:
            case C::STATE_LA: askWithGift(same ? L::TO_BE_FOUNDATION_FRIEND_HINT : L::TO_BE_LOVER_HINT); return false;
            case C::STATE_QH: TipMgr::i().Alert(same ? L::QH_SAME_SEX_REPEAT_HINT : L::QH_REPEAT_HINT); return false;
            case C::STATE_T_QH:
                TipMgr::i().Alert(same ? L::TQH_SAME_SEX_REPEAT_HINT : L::TQH_REPEAT_HINT);
                return false;
            default: return true;
        }
    }
    // Pairs of the same sex skip this stage and keep interacting until their value reaches the
    // lover stage, where they are asked with wording of their own.
    if (byValue == C::INTER_INDEX_LOVING && !same) {
        switch (pair.state) {
            case C::STATE_NONE: askWithGift(L::TO_BE_LOVING_HINT); return false;
            case C::STATE_GB:
            case C::STATE_T_GB: TipMgr::i().Alert(L::GB_REPEAT_HINT); return false;
            default: return true;
        }
    }
    return true;
}

// The gift that asks for the next stage

void InterMenu::OnSendGift() {
    // Checked again because the confirmation is answered later, when the relation may be gone.
    if (!interData) return;
    // The other dog's owner, who in the park is not the host of any house.
    const int owner = OwnerOf(*interData);
    // A friend goes straight to the gift, without the guard robot check. For others the owner's
    // record is needed: if it is already here, the callback is run directly with a blank reply,
    // which it ignores; if not, it is asked for first.
    if (FrdMgr::i().ContainsFrd(owner)) return SendGift();
    if (UserMgr::i().GetUserData(owner)) return SendGetUserMsgCallback(*GetDto<UserDto>());
    InterMgr::i().AskOwner(owner, Callback(&InterMenu::SendGetUserMsgCallback));
}

void InterMenu::SendGetUserMsgCallback(BaseDto&) {
    if (!interData) return;
    // Read from UserMgr and not from the reply, so both ways into this method work alike. If the
    // owner is still unknown, it ends without a message.
    const Ptr<UserData> owner = UserMgr::i().GetUserData(OwnerOf(*interData));
    if (!owner) return;
    if (RefusesMessages(*owner)) return TipMgr::i().Alert(L::TIPS_FOR_CANNOT_LEAVE_MSG);
    SendGift();
}

void InterMenu::SendGift() {
    if (!interData) return;
    // The code is worked out at sending time from the current state and real stage, so the gift
    // window gets the relation as it stands now.
    const int relationCode = GiftMgr::RelationCode(interData->state, InterMgr::GetRealRelationIndex(*interData));
    GiftUI::Open(GiftType::FROM_INTER, GiftInterTarget{interData, interData->tNickName, relationCode});
}

void InterMenu::FreshUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    // The window may have been closed before the reply came.
    if (const Ref<InterUI> ui = InterUI::i()) ui->FreshCurMenu();
}

}  // namespace tamsel
