/*
 * Shows a dog received as a gift and claims it, and in a second, separate window redeems a gift
 * code. For the dog, OpenUI stores the gift in a static field, Start builds the description and
 * model from it, and OnClickOK sends the name and sex through GiftMgr. The reply leads to
 * ReceivePetCallBack, which puts the new dog in the scene and closes the window. Both windows keep
 * a flag that stops a second request while one is under way.
 */
#include "social/gift/ui/ReceivePetFromGiftUI.h"

#include "common/CommonUtils.h"
#include "common/TsCfgMgr.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "social/gift/GiftData.h"
#include "social/gift/GiftMgr.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr Vec3 ModelAt{-40, 0, 6}, ModelTurn{0, -90, 0};
/// A dog is some sixty units long, and the window is drawn in points.
constexpr float ModelScale = 3.2f;

// Goes through the whole tree, since SetLayer is called on one node at a time and a model is made
// of nested nodes.
void LayerAll(Node& node, int layer) {
    node.SetLayer(layer);
    for (const Ref<Node>& child : node.Children()) LayerAll(*child, layer);
}

}  // namespace

REGISTER_COMPONENT(ReceivePetFromGiftUI);
REGISTER_COMPONENT(GiftPackageUI);

// A dog as a gift

void ReceivePetFromGiftUI::OpenUI(const Ptr<GiftData>& gift) {
    AddUI();
    // Start reads this field, so it has to be set before Start runs. It is static and keeps the
    // gift after the window closes, until the next OpenUI.
    data = gift;
}

void ReceivePetFromGiftUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, inputPetsName, lblDes, tfPetParent);
    BIND_HANDLERS(bind, OnClickOK, OnToggleBoy, OnToggleGirl, OnClickBack);
}

void ReceivePetFromGiftUI::Start() {
    inputPetsName->SetHint(LocalLang::INPUT_HERE());
    // Each lookup below may fail without closing the window. Without an item the description is
    // empty, and without a breed or a model the picture is left out, but the name and sex can
    // still be sent.
    if (!data) return;
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(data->itemId);
    lblDes->SetText(item ? item->Des() : std::string());
    const Ptr<PetTypeData> breed = PetTypeCfgMgr::i().GetDataByItemId(data->itemId);
    if (!breed) return;
    const Ref<Node> model = PetFactory::GeneratePetByType(breed->m_nID, tfPetParent, ModelScale, false, false);
    if (!model) return;
    model->SetLocalPosition(ModelAt);
    model->SetLocalEuler(ModelTurn);
    // The model takes the layer of the node it hangs from, so that whatever draws that part of the
    // window draws the dog too.
    LayerAll(*model, tfPetParent->Layer());
    if (const Ref<NNPetAI> ai = model->GetComponent<NNPetAI>()) {
        // Marked before the reset, so that ResetAI already runs on a dog known to be a gift.
        ai->GiftDog = true;
        ai->ResetAI();
    }
}

void ReceivePetFromGiftUI::OnToggleBoy(bool on) {
    // Both toggles report, and each works out the sex from its own state, so their order doesn't
    // matter. Choosing the boy gives 1 from this handler with true and 1 from OnToggleGirl with
    // false.
    petsSex = on ? 1 : 2;
}

void ReceivePetFromGiftUI::OnToggleGirl(bool on) {
    petsSex = on ? 2 : 1;
}

void ReceivePetFromGiftUI::OnClickOK() {
    if (isClickedOk || !data) return;
    const auto shown = Callback(&ReceivePetFromGiftUI::ReceivePetCallBack);
    // A refusal is told as a lack of room and returns before isClickedOk is set, so the player can
    // make room and press again.
    if (!GiftMgr::i().ReceivePet(data, inputPetsName->Text(), petsSex, shown))
        return NoticeUI::INote(LocalLang::BUP_PET_NOT_SPACE);
    isClickedOk = true;
}

void ReceivePetFromGiftUI::ReceivePetCallBack(BaseDto& dto) {
    const JsonTable pet = dto.Recd().Table(PetConst::DATA);
    // The new dog is looked up by the id in the reply, so PetDataMgr must already hold it when
    // this runs. If the reply has no pet or the record isn't there, the window stays open.
    const Ptr<PetData> record = pet ? PetDataMgr::i().GetPetData(pet.Int(BaseConst::PETS_ID)) : nullptr;
    if (!record) return;
    // Without a pet scene there is nowhere to place the dog, and the window simply closes.
    if (const Ref<PetAICtrl> control = PetAICtrl::i()) {
        if (const Ref<NNPetAI> dog = control->GenPet(record)) {
            // The dog is moved to the middle of the view before its reset, so that its behaviour
            // starts from there.
            dog->GetNode().SetPosition(control->GetSceenCenterPos());
            dog->ResetAI();
        }
        control->ResetPetIdx();
    }
    CloseUI();
}

// A gift code

void GiftPackageUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, input, lblHint);
    BIND_HANDLERS(bind, OnClickConfirm, OnClickClose);
}

void GiftPackageUI::Start() {
    input->SetHint(LocalLang::INPUT_EXCHG_CODE());
    // The extra hint is shown in Chinese only; in other languages the label is emptied.
    const bool chinese = TsCfgMgr::i().tsCfgData.lang == Lang::CN;
    lblHint->SetText(chinese ? LocalLang::WEIXIN_GUANZHU_CONTENT() : std::string());
}

void GiftPackageUI::OnClickConfirm() {
    if (isSending) return;
    // Redeem returns false when it doesn't take the code. The flag is then still unset, and the
    // player can correct the text and confirm again.
    if (!GiftMgr::Redeem(input->Text(), Callback(&GiftPackageUI::FreshUI)))
        return TipMgr::i().Alert(LocalLang::INPUT_PACKAGE_CODE);
    isSending = true;
}

void GiftPackageUI::FreshUI(BaseDto& dto) {
    // Cleared for any reply, before the command and the result are checked, so a refused code
    // leaves the window open and ready for another.
    isSending = false;
    if (dto.cmd != UserConst::CMD_GIFT_PACKAGE || !dto.IsSuccess()) return;
    // Listeners are called before GC, while the window still exists.
    Redeemed();
    GC();
}

}  // namespace tamsel
