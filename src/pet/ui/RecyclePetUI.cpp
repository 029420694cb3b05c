/*
 * Lists the player's pets as rows to tick, and either gives the ticked ones back or buys a respite
 * with bones. A tick lives in the row's RecyclePetData: the item on screen flips and draws it, and
 * OnClickRecycle collects it from the list. Both requests go out after a confirmation and end in
 * Closed, which shuts the window only on success.
 */
#include "pet/ui/RecyclePetUI.h"

#include <ranges>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "pet/PetMgr.h"
#include "shop/Shop.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr Color COLOR_NV = Color::Hex(0xe5168a), COLOR_NAN = Color::Hex(0x02a0e8);
// The frames of a girl's and a boy's row: alike, as the sex shows in its sign and colour, so that only a row that is
// chosen stands out, in the frame of a chosen card.
constexpr char SPR_NAME_SEX_BG_NAN[] = "card", SPR_NAME_SEX_BG_NV[] = "card", SPR_CHOSEN[] = "card_on";

}  // namespace

REGISTER_COMPONENT(PetChoiceItem);
REGISTER_COMPONENT(RecyclePetUI);

void PetChoiceItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbNickName, lbBloodTitle, lbBlood, sprSex, sprBg, sprIcon, sprDuiHao);
    BIND_HANDLERS(bind, OnClickChoice);
}

void PetChoiceItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    recyclePetData = data.As<RecyclePetData>();
    const Ptr<PetData>& pet = recyclePetData->petData;
    // Any sex but Female takes the boy's colour, just as it takes the boy's frame in ShowCheck.
    lbBlood->SetColor(pet->Sex == SexDef::Female ? COLOR_NV : COLOR_NAN);
    sprIcon->SetSprite(GameTool::GetPetIconSpriteName(pet));
    sprSex->SetSprite(GameTool::GetPetSexIconSpriteName(pet));
    lbNickName->SetText(pet->m_NickName);
    GameTool::SetPetBlood(pet, lbBloodTitle, lbBlood);
    // Draws the tick from the row's own data, so an item that is handed another row does not keep
    // the look of the one before.
    ShowCheck();
}

void PetChoiceItem::OnClickChoice() {
    // Until SetData has run there is no row whose tick could be flipped.
    if (!recyclePetData) return;
    recyclePetData->isChecked = !recyclePetData->isChecked;
    ShowCheck();
}

void PetChoiceItem::ShowCheck() {
    const bool chosen = recyclePetData->isChecked;
    const bool girl = recyclePetData->petData->Sex == SexDef::Female;
    sprBg->SetSprite(chosen ? SPR_CHOSEN : girl ? SPR_NAME_SEX_BG_NV : SPR_NAME_SEX_BG_NAN);
    sprDuiHao->SetActive(chosen);
}

void RecyclePetUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbTitle, lbDesc, lbRecycle, lbRespite, wrapContent);
    BIND_HANDLERS(bind, OnClickRecycle, OnClickRespite, OnClose);
}

void RecyclePetUI::Start() {
    lbTitle->SetText(LocalLang::RECYCLE_PET());
    lbDesc->SetText(LocalLang::RECYCLE_PET_HINT());
    lbRecycle->SetText(LocalLang::RECYCLE());
    lbRespite->SetText(LocalLang::RESPITE());
    std::vector<Ptr<RecyclePetData>> rows;
    for (const Ptr<PetData>& pet : UserMgr::i().MyUserData()->GetAllMyPetDatas(false, true)) {
        rows.push_back(New<RecyclePetData>());
        rows.back()->petData = pet;
    }
    wrapContent->SetItemList(rows);
}

void RecyclePetUI::OnClickRecycle() {
    std::vector<std::string> ids;
    // The rows are the very objects that the items flip, so the ticks are up to date without
    // asking the items.
    const auto& rows = wrapContent->ItemList();
    for (const auto& row : rows)
        if (const auto pet = row.As<RecyclePetData>(); pet->isChecked)
            ids.push_back(std::to_string(pet->petData->m_nPetId));
    if (ids.empty()) return TipMgr::i().Alert(LocalLang::RECYCLE_PET_HINT);
    // One pet of the list has to stay: of three rows, two ticks go on to the question and three
    // are refused. An empty list never gets this far, as it has no ids either.
    if (ids.size() == rows.size()) return TipMgr::i().Alert(LocalLang::RECYCLE_MUST_HAS_A_PET);
    // The ids are joined into one text at the click, so what the player confirms is what was
    // ticked then, whatever happens to the rows in the meantime.
    TipMgr::i().Confirm(LocalLang::RECYCLE_PET_CONFIRM,
                        Callback([this, ids = GameTool::ToString(ids)] { Recycle(ids); }));
}

// All the chosen pets travel in one request, so a single reply decides about closing the window.
void RecyclePetUI::Recycle(std::string petIds) {
    // The pets leave the scene and the record in the reply's handler, once the server has agreed.
    PetMgr::i().Recycle(petIds, Callback(&RecyclePetUI::Closed));
}

void RecyclePetUI::OnClickRespite() {
    // Needed only for the shortage message below; whether the player can pay is for
    // PetMgr::CanRespite to say.
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    if (PetMgr::CanRespite())
        return TipMgr::i().Confirm(LocalLang::RESPITE_CONFIRM(RESPITE_BONE), Callback(&RecyclePetUI::Respite));
    // With too few bones the question sets what the player has against the price, and agreeing
    // opens the shop for bones. No respite is requested on this path, so the player has to press
    // the button again after buying.
    TipMgr::i().Confirm(
        LocalLang::BUY_USE_BONE_LACK(CommonUtils::MoneyText(money.TotalBone()), CommonUtils::MoneyText(RESPITE_BONE)),
        Callback([] { ShopMgr::i().OpenShopBone(); }));
}

void RecyclePetUI::Respite() {
    // CanRespite was asked before the question was shown, and the bones may have changed since, so
    // a false result is answered here with a message of its own.
    if (!PetMgr::i().Respite(Callback(&RecyclePetUI::Closed))) TipMgr::i().Alert(LocalLang::POOR_BONE);
}

void RecyclePetUI::Closed(BaseDto& dto) {
    if (!dto.IsSuccess()) return Refusals::Tell(dto);  // the window stays, for another choice or another try
    GC();
}

}  // namespace tamsel
