/*
 * Lists the relations of one dog and lets a row visit the other dog or end the relation. Show
 * draws what InterMgr already holds and then asks for the relations; successful replies lead back
 * to ShowList, which hands the list to the wrap content, and SetData fills a row. The rows share
 * one static pointer, so that at most one has its buttons open.
 */
#include "relations/ui/PetRelationsPage.h"

#include "common/Guards.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameTool.h"
#include "relations/InterMgr.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = InterConst;

std::string NameOf(const Ptr<PetData>& pet) {
    return pet ? pet->m_NickName : std::string();
}

}  // namespace

REGISTER_COMPONENT(InterWrapItem);
REGISTER_COMPONENT(PetRelationsPage);

// A row

void InterWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, relationIcon, text, btns);
    BIND_HANDLERS(bind, OnClickItem, OnClickVisit, OnClickRemove);
}

void InterWrapItem::OnDestroy() {
    // The pointer is raw and outlives the row, so it must not be left pointing at a destroyed one.
    if (current == this) current = nullptr;
}

void InterWrapItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    interData = std::dynamic_pointer_cast<InterData>(data);
    realIdx = index;
    // A row may be given other data, and buttons opened for the former pair must not act on the
    // new one.
    HideButtons();
    // Data of another type gives null here, and the click handlers that use the pair then do
    // nothing.
    if (!interData) return;
    const Ptr<PetData> mine = interData->petData(), other = interData->tPetData();
    icon->SetSprite(GameTool::GetPetIconSpriteName(other));
    relationIcon->SetSprite(InterMgr::GetRelationIconSpriteName(interData, mine));
    text->SetText(LocalLang::INTER_DESC(interData->tNickName, NameOf(other), NameOf(mine),
                                        InterMgr::GetInterLevelName(interData)));
}

void InterWrapItem::HideButtons() {
    btns->SetActive(false);
    if (current == this) current = nullptr;
}

void InterWrapItem::OnClickItem() {
    if (btns->ActiveSelf()) return HideButtons();
    if (current) current->HideButtons();
    btns->SetActive(true);
    current = this;
}

void InterWrapItem::OnClickVisit() {
    if (!interData) return;
    // Copied first, as closing the window may take this row with it.
    const int otherPet = interData->tPetId;
    PetRelationsPage::CloseWindow();
    UserMgr::i().VisitBypetId(otherPet);
}

void InterWrapItem::OnClickRemove() {
    if (!interData) return;
    const Ptr<PetData> mine = interData->petData(), other = interData->tPetData();
    TipMgr::i().Confirm(LocalLang::REMOVE_INTER_HINT(LiteralText(NameOf(mine)), LiteralText(interData->tNickName),
                                                     LiteralText(NameOf(other))),
                        Callback(&InterWrapItem::Remove));
}

void InterWrapItem::Remove() {
    HideButtons();
    const Ref<PetRelationsPage> page = GetNode().GetComponentInParent<PetRelationsPage>();
    if (!interData || !page) return;
    // The callback belongs to the page, which redraws the whole list, and not to this row.
    InterMgr::i().Remove(interData, page->Callback(&PetRelationsPage::FreshInterDtoUI));
}

// The page

void PetRelationsPage::Bind(Binder& bind) {
    BIND_FIELDS(bind, uiWrapContent, objEmpty);
}

void PetRelationsPage::Show(Ptr<PetData> pet) {
    petData = std::move(pet);
    if (!petData) return;
    ShowList();  // what is known, until the reply
    InterMgr::i().AskRelations(petData->m_nPetId, Callback(&PetRelationsPage::FreshInterDtoUI));
}

void PetRelationsPage::FreshInterDtoUI(BaseDto& dto) {
    if (!dto.IsSuccess()) return;
    if (dto.cmd == C::CMD_GET || dto.cmd == C::CMD_DEL || dto.cmd == C::CMD_REMOVE) ShowList();
}

void PetRelationsPage::ShowList() {
    if (!petData) return;
    // A pair still plain is no relation yet.
    const std::vector<Ptr<InterData>> relations = InterMgr::i().GetInterRecordOnePet(petData->m_nPetId).Values();
    uiWrapContent->SetItemList(relations);
    // The empty hint follows the same list that was just handed over.
    objEmpty->SetActive(relations.empty());
}

}  // namespace tamsel
