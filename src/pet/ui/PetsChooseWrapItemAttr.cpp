/*
 * Offers the breeds of petsIdArr one at a time. A step moves curSel round the list, builds the new
 * dog, fills in its texts and restarts the swing of the board, which Update then plays leg by leg.
 * The breed on show is kept in `data`, the object that OnClickAdopt hands to the window's
 * callback. Awake sets up the scene and the list first, and the first dog follows at the end of a
 * frame.
 */
#include "pet/ui/PetsChooseWrapItemAttr.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/SceneTools.h"
#include "lang/LocalLang.h"
#include "pet/PetFactory.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {
namespace {

constexpr float BoardSpeed = 8;    // the share of the way that a second covers
constexpr float SnapDistance = 5;  // a leg ends this close to its target
constexpr float RopeAtRest = 48;   // the ropes' length when the board hangs still
const Vec3 PetEuler{0, 45, 0};
constexpr float PetScale = 1.5f;

}  // namespace

REGISTER_COMPONENT(PetsChooseItem);
REGISTER_COMPONENT(PetsChooseWrapItemAttr);

void PetsChooseItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, petsParent);
}

void PetsChooseWrapItemAttr::Bind(Binder& bind) {
    BIND_FIELDS(bind, labelName, labelAdopt, lbDesc, petsParent, leftArrow, rightArrow, topSpriteObj);
    BIND_FIELDS(bind, spriteLeftRope, spriteRightRope);
    BIND_OPTIONAL_FIELDS(bind, petsItem);
    BIND_HANDLERS(bind, OnClickLeftArrow, OnClickRightArrow, AddEffectToTheNameBoard, OnClickAdopt, OnSelected);
}

void PetsChooseWrapItemAttr::Awake() {
    data = New<PetsChooseItemData>();
    // The dog stands on the window's own stage, where the camera always frames it.
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->InitAI(AILocation::SelectPet, true);
    // The configured breeds replace the built-in list only when there are some, so an empty
    // configuration still leaves a choice.
    const std::vector<int> offered = PetTypeCfgMgr::i().GetNewStartUesdPetId();
    if (!offered.empty()) petsIdArr = offered;
}

void PetsChooseWrapItemAttr::Start() {
    FreshLanguage();
    StartRoutine(FreshAtEndOfFrame());
}

Routine PetsChooseWrapItemAttr::FreshAtEndOfFrame() {
    co_await EndOfFrame();
    Fresh();
}

void PetsChooseWrapItemAttr::Fresh() {
    if (petsIdArr.empty()) return;  // nothing to offer: the board stays empty
    // The same object is used for every breed, so a listener that wants to keep the choice must
    // copy `type`, as PetChooseUI does.
    data->type = petsIdArr[curSel];
    // The dog before has to go first, or the two would stand in the same place.
    GameTool::DestroyAllChild(petsParent);
    rotatePet = PetFactory::GeneratePetByType(data->type, petsParent, true);
    if (rotatePet) {
        rotatePet->SetLocalPosition({});
        rotatePet->SetLocalEuler(PetEuler);
        rotatePet->SetLocalScale(Vec3(PetScale));
        ai = rotatePet->GetComponent<NNPetAI>();
        if (ai) {
            ai->SetPetType(data->type);
            ai->SetAI("select", true);
        }
    }
    FreshDes();
}

void PetsChooseWrapItemAttr::FreshDes() {
    if (petsIdArr.empty()) return;
    // Name and description belong to the item that the breed's record points to. Either may be
    // missing, and then neither is followed.
    const Ptr<PetTypeData> breed = PetTypeCfgMgr::i().GetDataById(petsIdArr[curSel]);
    const Ptr<StdItem> item = breed ? ItemMgr::i().GetStdItem(breed->m_ItemId) : nullptr;
    labelName->SetText(item ? item->Name() : "");
    labelAdopt->SetText(LocalLang::ADOPT());
    lbDesc->SetText(item ? item->Des() : "");
    lbDesc->RestartTyping();
}

void PetsChooseWrapItemAttr::Step(int by) {
    const int count = static_cast<int>(petsIdArr.size());
    if (count == 0) return;
    // Adding count keeps the left side from going negative: from 0, a step of -1 over seven breeds
    // gives (0 - 1 + 7) % 7 = 6, the last one. This holds as long as `by` is not below -count.
    curSel = (curSel + by + count) % count;
    FreshDes();
    Fresh();
    bStartMove = true;
    // A finished swing leaves step at 5, which no leg answers to. Going back to 1 also restarts a
    // swing that is still running, from wherever the board is.
    step = 1;
}

void PetsChooseWrapItemAttr::OnClickLeftArrow() {
    Step(-1);
}

void PetsChooseWrapItemAttr::OnClickRightArrow() {
    Step(1);
}

void PetsChooseWrapItemAttr::AddEffectToTheNameBoard() {
    // A step of 0 keeps the breed, but still builds its dog anew and restarts the description's
    // typing.
    Step(0);
}

void PetsChooseWrapItemAttr::OnClickAdopt() {
    if (call) call(data);
}

void PetsChooseWrapItemAttr::OnSelected() {
    if (ai) ai->DoSelectedAction();
}

void PetsChooseWrapItemAttr::CheckArrow() {
    leftArrow->SetActive(curSel > 0);
    rightArrow->SetActive(curSel < static_cast<int>(petsIdArr.size()) - 1);
}

void PetsChooseWrapItemAttr::FreshLanguage() {
    labelAdopt->SetText(LocalLang::ADOPT());
}

// The board drops past its place, bounces up, and settles: four legs, each eased towards its target.
void PetsChooseWrapItemAttr::Update() {
    if (!bStartMove) return;
    // Read once for all legs, so a leg that follows in the same frame judges its arrival by the
    // old height. At y = 96 the first leg ends, as 96 >= 100 - 5, and the second already moves the
    // board down from 100, but cannot end yet.
    const float y = topSpriteObj->LocalPosition().y;
    if (step == 1 && MoveLeg(y, initPosY, true)) step = 2;
    if (step == 2 && MoveLeg(y, firstPointY, false)) step = 3;
    if (step == 3 && MoveLeg(y, secondPointY, true)) step = 4;
    if (step == 4 && MoveLeg(y, lastPointY, false)) {
        step = 5;
        bStartMove = false;
    }
}

/// Moves the board on and snaps it when `y`, its height before the move, has come close enough.
bool PetsChooseWrapItemAttr::MoveLeg(float y, float target, bool rising) {
    const Vec3 from = topSpriteObj->LocalPosition();
    // Covers a share of what is left, so the board slows as it nears: with frames of 0.05 seconds
    // the share is 0.4, and from 0 towards 100 it goes to 40, 64 and 78.4. It would only creep up
    // on the target, hence the snap. The clamp keeps a frame longer than an eighth of a second
    // from overshooting.
    const float t = std::clamp(BoardSpeed * Time::Delta(), 0.f, 1.f);
    MoveBoard(from.y + (target - from.y) * t);
    const bool arrived = rising ? y >= target - SnapDistance : y <= target + SnapDistance;
    if (arrived) MoveBoard(target);
    return arrived;
}

void PetsChooseWrapItemAttr::MoveBoard(float y) {
    topSpriteObj->SetLocalPosition({topSpriteObj->LocalPosition().x, y, 0});
    // At its resting height or above, the board leaves the ropes as they are. Below, they grow by
    // the whole units of the drop: at -140 that is 77, and each rope is 77 + 48 = 125 long.
    if (y >= lastPointY) return;
    const float rope = static_cast<float>(static_cast<int>(lastPointY - y)) + RopeAtRest;
    for (const Ref<Sprite>& sprite : {spriteLeftRope, spriteRightRope}) sprite->SetHeight(Length(rope));
}

}  // namespace tamsel
