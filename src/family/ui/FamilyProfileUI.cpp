/*
 * Runs the window of the player's own family: its figures, its tabs, and the donating, leaving and
 * head-changing started from it. OpenUI must set infoData before the window is added, as Start
 * reads it unchecked. Presses go through OptBtn, which either switches the tab or starts an
 * action; most answers come back to FreshUI, told apart by dto.cmd. Redraws read infoData, so they
 * rely on the manager having updated it by then. The donation dialog and the declaration page with
 * its three inner tabs are handled here as well.
 */
#include "family/ui/FamilyProfileUI.h"

#include <filesystem>

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/FileConst.h"
#include "common/Guards.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "family/FamilyMgr.h"
#include "family/FamilyProtocol.h"
#include "family/ui/FamilyManageUI.h"
#include "family/ui/FamilyMemUI.h"
#include "family/ui/FamilyNewsUI.h"
#include "family/ui/FamilyShopUI.h"
#include "family/ui/FamilyStorageUI.h"
#include "family/ui/FamilyTreeUI.h"
#include "game/GameTool.h"
#include "ui/WindowKit.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using C = FamilyConst;

constexpr int HeadSide = 400;
// In seconds: the wait between showing the picked picture and sending it.
constexpr float UploadDelay = 0.5f;

UserData& Me() {
    return *UserMgr::i().MyUserData();
}

bool Is(const Ref<Node>& button, const Node& node) {
    return button && button.Get() == &node;
}

/// Empty if the path would lead out of the game's folder.
std::string LocalPath(const std::string& relative) {
    return ConfinedPath(TsPlat::rwPath, relative).value_or("");
}

}  // namespace

REGISTER_COMPONENT(DonateMoneyUI);
REGISTER_COMPONENT(FamilyDeclarationUI);
REGISTER_COMPONENT(FamilyProfileUI);

void DonateMoneyUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbBoneNum, lbConvertToDonateNum, iptDonateMoney);
    BIND_HANDLERS(bind, OnInputChange, OnClickDonate, OnClickClose);
}

// Runs again after a donation goes through, which refreshes the balance in the label and sets the
// amount back to 0.
void DonateMoneyUI::Show() {
    GetNode().SetActive(true);
    lbBoneNum->SetText(CommonUtils::MoneyText(Me().moneyData->Bone()));
    iptDonateMoney->SetText("0");
    lbConvertToDonateNum->SetText(LocalLang::DONATE_COVERT_HINT(0, 0));
}

int DonateMoneyUI::Amount() const {
    const std::string typed = iptDonateMoney->Text();
    // Under 10 characters means at most 999999999, which fits an int, so stoi can't overflow; a
    // lone '-' is turned away because stoi would throw on it. "-25" gives -25, while "12a" and an
    // empty field give 0. A negative amount is returned as it is, and OnClickDonate passes it to
    // CanDonate.
    const bool number = !typed.empty() && typed.size() < 10 &&
                        std::ranges::all_of(typed.substr(typed[0] == '-' ? 1 : 0), ::isdigit) && typed != "-";
    return number ? std::stoi(typed) : 0;
}

void DonateMoneyUI::OnInputChange() {
    const int amount = Amount();
    lbConvertToDonateNum->SetText(LocalLang::DONATE_COVERT_HINT(amount, amount));
}

void DonateMoneyUI::OnClickDonate() {
    const int amount = Amount();
    if (const GameTool::Refusal why = FamilyMgr::CanDonate(amount)) return TipMgr::i().Alert(*why);
    TipMgr::i().Confirm(LocalLang::DONATE_MONEY_CONFIRM(amount), Callback([amount] {
                            // The amount is fixed at the click, so later typing doesn't change
                            // what is being confirmed. The profile is looked up when the player
                            // confirms, because the window may have closed since.
                            if (const Ref<FamilyProfileUI> profile = FamilyProfileUI::i()) profile->DonateMoney(amount);
                        }));
}

void DonateMoneyUI::OnClickClose() {
    UISound::PlayClose();
    GetNode().SetActive(false);
}

void FamilyDeclarationUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnDeclaration, btnDynamic, btnMsgBorad, noticeUI, dynamicUI, msgBoradUI);
    BIND_HANDLERS(bind, OnClickBtn);
}

void FamilyDeclarationUI::Show(const Ptr<FamilyInfoData>& info) {
    infoData = info;
    GetNode().SetActive(true);
    SwitchBtn(btnDeclaration);
}

void FamilyDeclarationUI::OnClickBtn(Node& button) {
    SwitchBtn(Ref<Node>(&button));
}

void FamilyDeclarationUI::SwitchBtn(const Ref<Node>& button) {
    if (!tabs.Choose(button)) return;
    FamilyParts::HidePages({noticeUI, dynamicUI, msgBoradUI});
    if (button == btnDeclaration) noticeUI->Show(infoData);
    if (button == btnDynamic) dynamicUI->Show(infoData);
    if (button == btnMsgBorad) msgBoradUI->Show(infoData);
}

void FamilyProfileUI::OpenUI(const Ptr<FamilyInfoData>& info) {
    if (!info) return DebugTool::LogError("[FamilyProfileUI.OpenUI] no family");
    FamilyMgr::i().SetMyFamilyInfoData(info);
    infoData = info;
    AddUI();
}

void FamilyProfileUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, icon, lbLv, lbFamilyName, lbLeaderName, lbCurMem, lbDonateMoney, lbLiveness, lbLivenessRule,
                lbLivenessToday, lbNo, btnDeclaration, btnMem, btnMgr, btnShop, btnStorage, btnPlantTree, btnExitFamily,
                btnDismissFamily, btnDonateMoney, goLivenessUI, goCommonBg, donateMoneyUI, declarationUI, memTotalUI,
                mgrUI, storageUI, shopUI);
    BIND_HANDLERS(bind, OnClickBtn, ClickHead, ShowTodayLivenessUI, HideTodayLivenessUI, GC);
}

void FamilyProfileUI::Awake() {
    UserData::FamilyChanged.Add(this, [this](int familyId) { OnFamilyChanged(familyId); });
    donateMoneyUI->GetNode().SetActive(false);
    declarationUI->GetNode().SetActive(false);
    goLivenessUI->SetActive(false);
    goCommonBg->SetActive(true);
}

void FamilyProfileUI::Start() {
    lbNo->SetText(fmt::format("No.{}", infoData->id));
    FamilyParts::ShowFamilyHead(*infoData, icon);
    FreshFamilyInfo(infoData);
    OptBtn(btnDeclaration);
    FamilyMgr::i().AskMyRecord();
}

void FamilyProfileUI::OnDestroy() {
    infoData = nullptr;
}

void FamilyProfileUI::FreshFamilyInfo(const Ptr<FamilyInfoData>& info) {
    if (!info) return;
    const FamilyLevel* level = info->familyCfg();
    lbLv->SetText("Lv." + std::to_string(info->familyLv));
    lbFamilyName->SetText(info->name);
    lbLeaderName->SetText(info->leaderUserName);
    // Without a level entry the member count doubles as the limit: 12 members show as "12/12", and
    // with a total_num of 30 as "12/30".
    lbCurMem->SetText(fmt::format("{}/{}", info->memNub, level ? level->total_num : info->memNub));
    FreshDonateMoney(info);
    if (memTotalUI && memTotalUI->memUI) memTotalUI->memUI->Redraw();
    lbLiveness->SetText(CommonUtils::MoneyText(info->liveness));
    // One of the two buttons shows, never both: whoever may dismiss the family isn't offered the
    // plain exit.
    const bool mayDismiss = FamilyMgr::i().MeetMyPower(FamilyPowerEnum::Dismisss_Family);
    btnDismissFamily->SetActive(mayDismiss);
    btnExitFamily->SetActive(!mayDismiss);
}

void FamilyProfileUI::FreshDonateMoney(const Ptr<FamilyInfoData>& info) {
    if (info) lbDonateMoney->SetText(CommonUtils::MoneyText(info->donateMoney));
}

void FamilyProfileUI::ShowTodayLivenessUI() {
    goLivenessUI->SetActive(true);
    lbLivenessRule->SetText(LocalLang::LIVENESS_RULE);
    lbLivenessToday->SetText(LocalLang::LIVENESS_TODAY(Me().todayFamilyLiveness, C::TODAY_LIVENESS_MAX));
}

void FamilyProfileUI::HideTodayLivenessUI() {
    goLivenessUI->SetActive(false);
}

void FamilyProfileUI::OnClickBtn(Node& button) {
    OptBtn(Ref<Node>(&button));
}

// The buttons play their own click, so a call from code plays none.
void FamilyProfileUI::OptBtn(const Ref<Node>& button) {
    // Only the buttons that go through SwitchBtn become Current, so the donating, leaving and tree
    // buttons can be pressed time and again, while a press on the open tab ends here.
    if (!button || button == tabs.Current()) return;
    const Node& node = *button;
    if (Is(btnShop, node) || Is(btnMem, node) || Is(btnMgr, node) || Is(btnDeclaration, node)) return SwitchBtn(button);
    if (Is(btnStorage, node)) return ClickStorage();
    if (Is(btnDismissFamily, node)) {
        // Dismissal is open to a family of one: with memNub at 2 the alert comes up, with 1 the
        // confirmation.
        if (infoData->memNub > 1) return TipMgr::i().Alert(LocalLang::DISMISS_FAMILY_LIMIT(DISMISS_MIN_EXITS_MEM_NUM));
        return TipMgr::i().Confirm(LocalLang::CONFIRM_DISMISS_FAMILY(infoData->name),
                                   Callback([this] { SendLeaving(true); }));
    }
    if (Is(btnExitFamily, node)) {
        return TipMgr::i().Confirm(LocalLang::CONFIRM_EXIT_FAMILY(infoData->name),
                                   Callback([this] { SendLeaving(false); }));
    }
    if (Is(btnDonateMoney, node)) return donateMoneyUI->Show();
    if (Is(btnPlantTree, node)) {
        UIParent::HideUI<FamilyProfileUI>();
        FamilyTreeUI::AddUI();
    }
}

void FamilyProfileUI::ClickStorage() {
    if (const GameTool::Refusal why = FamilyMgr::i().CanUseStorage(*infoData)) return TipMgr::i().Alert(*why);
    const Ptr<FamilyMemData> me = FamilyMgr::i().GetMyFamilyMem();
    // A due time before the server's clock means the player's use of the storage has run out, so
    // the player is asked to pay for opening it. The tab then waits for that to succeed:
    // CallBackOpenStorage sends the request, and FreshUI comes back to this method through OptBtn.
    if (me && me->StorageDueTime() < BaseData::nowServerDateTime) {
        if (const GameTool::Refusal why = FamilyMgr::i().CanOpenStorage()) return TipMgr::i().Alert(*why);
        return TipMgr::i().Confirm(LocalLang::CONFIRM_OPEN_FAMILY_STORAGE(C::OPEN_STORAGE_BONE),
                                   Callback(&FamilyProfileUI::CallBackOpenStorage));
    }
    SwitchBtn(btnStorage);
}

void FamilyProfileUI::SendLeaving(bool dismiss) {
    // Set before the request, because the change of family may be announced before the answer
    // comes. OnFamilyChanged then stands back, and FreshUI does the closing with its success
    // message.
    leaving = true;
    FamilyMgr::i().Leave(infoData->id, dismiss, Callback(&FamilyProfileUI::FreshUI));
}

void FamilyProfileUI::OnFamilyChanged(int familyId) {
    // Closes the window when the family changes by some other way than a request to leave made
    // here. An announcement with the same id changes nothing.
    if (leaving || !infoData || familyId == infoData->id) return;
    FamilyMgr::i().ClearCache();
    FamilyTreeUI::RemoveUI();
    GC();
}

void FamilyProfileUI::CallBackOpenStorage() {
    if (const GameTool::Refusal why = FamilyMgr::i().OpenStorage(infoData->id, Callback(&FamilyProfileUI::FreshUI)))
        TipMgr::i().Alert(*why);
}

void FamilyProfileUI::SwitchBtn(const Ref<Node>& button) {
    // The first tab has sprites of its own.
    const bool declaration = button == btnDeclaration;
    if (!tabs.Choose(button, declaration ? "btn4_press" : "btn3_press", declaration ? "btn4_normal" : "btn3_normal"))
        return;
    // Hides the pages first, since the branches below show one and don't know which was open.
    FamilyParts::HidePages({memTotalUI, declarationUI, mgrUI, storageUI, shopUI});
    // The shared background is the default; shop and storage switch it off again.
    goCommonBg->SetActive(true);
    if (button == btnShop) {
        goCommonBg->SetActive(false);
        shopUI->Show(infoData);
    } else if (button == btnStorage) {
        goCommonBg->SetActive(false);
        storageUI->Show(infoData);
    } else if (declaration) {
        declarationUI->Show(infoData);
    } else if (button == btnMem) {
        memTotalUI->Show(infoData);
    } else if (button == btnMgr) {
        mgrUI->Show(infoData);
    }
}

void FamilyProfileUI::DonateMoney(int amount) {
    if (const GameTool::Refusal why = FamilyMgr::i().Donate(infoData->id, amount, Callback(&FamilyProfileUI::FreshUI)))
        TipMgr::i().Alert(*why);
}

void FamilyProfileUI::FreshUI(BaseDto& dto) {
    const bool left = dto.cmd == C::CMD_DISMISSS_FAMILY || dto.cmd == C::CMD_EXIT_FAMILY;
    // Cleared on failure too, hence before the success test. Were it left set after a refusal,
    // OnFamilyChanged would go on ignoring later changes.
    if (left) leaving = false;
    if (!dto.IsSuccess()) return;
    if (dto.cmd == C::CMD_DONATE) {
        TipMgr::i().Alert(LocalLang::OPT_SUCCC);
        FreshDonateMoney(infoData);
        donateMoneyUI->Show();
    } else if (left) {
        TipMgr::i().Alert(LocalLang::OPT_SUCCC);
        FamilyMgr::i().ClearCache();
        GC();
    } else if (dto.cmd == C::CMD_OPEN_STORAGE) {
        TipMgr::i().Alert(LocalLang::OPT_SUCCC);
        // Goes through ClickStorage again instead of straight to SwitchBtn, so the due time is
        // tested anew before the tab opens.
        OptBtn(btnStorage);
    }
}

void FamilyProfileUI::ClickHead() {
    if (!FamilyMgr::i().MeetMyPower(FamilyPowerEnum::MODIFY_HEAD)) {
        return EngineTools::GetWWW<Texture>(
            infoData->DftHeadImgBigPath(), infoData->headVer,
            Callback([](const Ptr<DownLoadData>& data) { ViewPicture(data->Obj<Texture>()); }));
    }
    const auto dto = GetDto<NativeDto>();
    // The picked picture goes to the path of the next version, the same one that
    // SelectPhotoCallBack previews.
    dto->filePath = TsPlat::rwPath + infoData->DftHeadImgPathNextVer();
    dto->width = dto->height = HeadSide;
    dto->optionText = LocalLang::OPTIONS_ALBUM_CAMERA();
    dto->txtOK = LocalLang::OKBTN();
    dto->txtCancel = LocalLang::CANCEL();
    dto->txtReset = LocalLang::RESET();
    dto->uiCallback = Callback(&FamilyProfileUI::SelectPhotoCallBack);
    if (BaseData::IsOpenPay()) TsPlat::CallNativeJSON(NativeConst::METHOD_GET_PHOTO, dto);
}

void FamilyProfileUI::SelectPhotoCallBack(BaseDto& dto) {
    imgPath = dto.Recd().Text("param");
    // An empty path ends the pick with no preview and no upload.
    if (imgPath.empty()) return;
    ShowLocalHead(infoData->DftHeadImgPathNextVer());
    StartRoutine(WaitToUpLoad(imgPath));
}

// Takes the path by value: a coroutine keeps its own copy across the wait, whereas a reference to
// imgPath would show a later pick.
Routine FamilyProfileUI::WaitToUpLoad(std::string path) {
    co_await Seconds(UploadDelay);
    FamilyMgr::i().UploadHead(infoData, path, Callback(&FamilyProfileUI::UploadOk));
}

// The manager has taken in a picture that went through.
void FamilyProfileUI::UploadOk(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::HEAD_UPLOAD_FAIL);
    // Uses the current version's path, where the preview used the next one's, so it relies on the
    // manager having moved the version on.
    ShowLocalHead(infoData->HeadImgVerPath());
}

void FamilyProfileUI::ShowLocalHead(const std::string& path) {
    EngineTools::GetWWW<Texture>(LocalPath(path), "head_img",
                                 Callback([this](auto&, auto&, const Ptr<Texture>& texture) {
                                     // A picture that can't be loaded leaves the icon as it is.
                                     if (texture) icon->SetTexture(texture);
                                 }));
}

}  // namespace tamsel
