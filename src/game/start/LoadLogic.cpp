#include "game/start/LoadLogic.h"

#include "client/HandShake.h"
#include "client/Protocol.h"
#include "client/resource/RootMgr.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "game/BaseCam.h"
#include "game/GlobalParameters.h"
#include "game/start/CallFunctions.h"
#include "game/start/Global.h"
#include "game/start/LoadProgress.h"
#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"

namespace tamsel {
namespace {

template <class T>
Ptr<T> StepDto(ParamDtoDelegate callback, std::any progress = {}) {
    auto dto = GetDto<T>();
    dto->uiCallback = std::move(callback);
    dto->uiCallbackParam = std::move(progress);
    return dto;
}

/// For a step whose feature has no request to send.
void PassOver(ParamDtoDelegate callback, LoadProgress step) {
    const auto dto = StepDto<LoadDto>(std::move(callback), step);
    dto->SetIsSuccess(true);
    dto->ExecuteUICallback();
}

void CheckPetCount() {
    // TODO(account): the checks of the number of pets
}

}  // namespace

void LoadLogic::HandShake(ParamDtoDelegate callback) {
    Client().HandShake(StepDto<HandShakeDto>(std::move(callback)));
}

void LoadLogic::LoadRoot(ParamDtoDelegate callback) {
    const auto dto = StepDto<LoadDto>(std::move(callback));
    Client().rootMgr->DownLoadRoot(RootMgr::RootNativePath(), RootMgr::RootNetPath(), dto,
                                   [dto] { dto->ExecuteUICallback(); });
}

void LoadLogic::Login(ParamDtoDelegate callback) {
    // TODO(account): take the name and password from LoadMgr's TryGetAccount
    Login(std::move(callback), "", "");
}

void LoadLogic::Login(ParamDtoDelegate callback, const std::string&, const std::string&) {
    PassOver(std::move(callback), LoadProgress::LOGIN);  // TODO(account): LoginLogic::Login, with LoginSuccess
}

void LoadLogic::LoginSuccess(BaseDto& dto) {
    loginShowContent = dto.Recd().Table("login_data").Base64Text("show_content");
}

void LoadLogic::UpdRes(ParamDtoDelegate callback) {
    Client().rootMgr->DownUpdRes(StepDto<LoadDto>(std::move(callback)));
}

void LoadLogic::GetAchieve(ParamDtoDelegate callback) {
    // TODO(tasks): in place of this, AchievementLogic::GetAchieveData with StepDto<AchievementDto>(callback, LOAD_ACHIEVE) and my userId
    PassOver(std::move(callback), LoadProgress::LOAD_ACHIEVE);
}

void LoadLogic::GetUserData(ParamDtoDelegate callback) {
    PassOver(std::move(callback), LoadProgress::LOAD_USER);  // TODO(account): UserLogic::GetUserData
}

void LoadLogic::GetBag(ParamDtoDelegate callback) {
    // TODO(bag): in place of this, BagLogic::GetUserBagData with StepDto<BagDto>(callback, LOAD_BAG) and my user id
    PassOver(std::move(callback), LoadProgress::LOAD_BAG);
}

void LoadLogic::LoadLvls(ParamDtoDelegate callback) {
    Client().StartRoutine(OpenHouse(StepDto<LoadDto>(std::move(callback), LoadProgress::LOAD_LVL)));
}

Routine LoadLogic::OpenHouse(Ptr<BaseDto> dto) {
    // TODO(house): House::OpenScene();
    co_await Seconds(1.5f);
    // TODO(house): while (!House::i()) co_await NextFrame();
    dto->ExecuteUICallback();
}

void LoadLogic::EnterGame() {
    DebugTool::Log("[LoadLogic.EnterGame] enter game .");
    if (Client().isEnterGame) return;
    // TODO(account): UserMgr::i().SubmitUserInfo(E_SENCE::E_ENTER_SERVER);
    Client().rootMgr->StartDownDynamic();
    // TODO(petui): if the player's main pet has type 0, return OpenPetChoice();
    ChoosePetsCallBack();
}

void LoadLogic::OpenPetChoice() {
    AudioFactory::i()->PlayMusic("Audio/Music/choose");
    // TODO(house): House::i()->EnterYard();
    // TODO(petui): open PetChooseUI
    // TODO(house): House::i()->chkBG(false);
    // TODO(hud): UIParent::HideUI<MainUI>(); UIParent::HideUI<MenuUI>();
}

void LoadLogic::ChoosePetsCallBack() {
    Client().isEnterGame = true;
    // TODO(relations): GetLogic<BabyLogic>().GetBaby();
    // TODO(pay): GetLogic<PayLogic>().CheckPayContentIPhone();
    // TODO(tasks): GetLogic<TaskLogic>().FreshTaskList();
    ShowLoginContent();
    // TODO(tasks): at the first entry with the guide running, open UserGuideUI's first notice; else the guide's next step
    // TODO(ui): CommonTextAreaUI::OpenUI();
    // TODO(activities): open LoginAwardsUI if awards are left, no guide runs, the player is at home and has not signed today
    if (const auto scene = GlobalParameters::Instance(); scene && scene->actBaseCam)
        scene->actBaseCam->SwitchMusic(Location::Lobby);
    Client().StartRoutine(AfterEntry());
    CheckPetCount();
    // TODO(hud): MainUI::i()->EnterGame();
    // TODO(social): ADUI::OpenUI(false);
}

void LoadLogic::ShowLoginContent() {
    if (!loginShowContent.empty()) NoticeUI::INoteForever(loginShowContent);
}

Routine LoadLogic::AfterEntry() {
    // TODO(relations): GetLogic<InterLogic>().GetInterData();
    co_await Seconds(5);
    CallFunctions::PingPongData();
    co_await Seconds(10);
    // TODO(bag): GetLogic<BagIdxLogic>().ReqGet();
}

}  // namespace tamsel
