/*
 * Sends the requests of the start-up one by one, and then takes the player into the game. Each
 * step packs the caller's call-back into a dto, which brings it back on completion. The login's
 * reply also leaves a notice here, which is kept until the entry. EnterGame either opens the
 * choice of pets, which comes back through ChoosePetsCallBack, or calls that directly.
 */
#include "game/start/LoadLogic.h"

#include "account/login/LoadMgr.h"
#include "account/login/LoginProtocol.h"
#include "account/pay/PayProtocol.h"
#include "bag/BagLogic.h"
#include "client/HandShake.h"
#include "client/Protocol.h"
#include "client/resource/RootMgr.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "game/BaseCam.h"
#include "game/CommonTextAreaUI.h"
#include "game/GameFacts.h"
#include "game/GlobalParameters.h"
#include "game/start/CallFunctions.h"
#include "game/start/Global.h"
#include "house/House.h"
#include "hud/MainUI.h"
#include "hud/MenuUI.h"
#include "lang/LocalLang.h"
#include "pet/ui/PetChooseUI.h"
#include "pet/ui/RecyclePetUI.h"
#include "relations/Relations.h"
#include "shop/Shop.h"
#include "tasks/TaskProtocol.h"
#include "tasks/achievements/AchievementProtocol.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagItem.h"
#include "world/pet/PetData.h"
#include "world/user/LoadProgress.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

// LoadUI::FreshUI counts a dto without a LoadProgress as failed. A step that passes no progress
// here therefore leaves the parameter empty, to be filled in before the completion reaches that
// window.
template <class T>
Ptr<T> StepDto(ParamDtoDelegate callback, std::any progress = {}) {
    auto dto = GetDto<T>();
    dto->uiCallback = std::move(callback);
    dto->uiCallbackParam = std::move(progress);
    return dto;
}

/// For a player who keeps more dogs than there is room for without adoption cards.
void RemindOfCards(const UserData& me) {
    // The card that runs out last speaks for all: if it has expired, so have the others, and
    // nothing is said. An empty list yields end(), which has to be ruled out before the iterator
    // is read.
    const auto latest =
        std::ranges::max_element(me.deferredCards, {}, [](const auto& card) { return card->expireDay; });
    if (latest == me.deferredCards.end() || (*latest)->IsExpire()) return;
    TipMgr::i().Confirm(LocalLang::DEFER_OVERDUE((*latest)->expireDay.ToString()), LocalLang::CONFIRM,
                        [] { ShopMgr::i().OpenAdoptCard(); });
}

// At most one message appears, the most pressing first. With initAdoptNumber 2 and maxAdoptNumber
// 4, three or four visible pets lead to the reminder about cards and five to the alert, unless
// petsVisibleExpireCnt is itself above 4, which opens the recycling window instead.
void CheckPetCount(const UserData& me) {
    const int visible = static_cast<int>(me.GetAllVisablePetDatas(true).size());
    if (me.petsVisibleExpireCnt() > me.maxAdoptNumber()) {
        RecyclePetUI::OpenUI();
    } else if (visible > me.maxAdoptNumber()) {
        TipMgr::i().Alert(LocalLang::PETS_CNT_EXCEED);
    } else if (visible > me.initAdoptNumber) {
        RemindOfCards(me);
    }
}

}  // namespace

void LoadLogic::HandShake(ParamDtoDelegate callback) {
    Client().HandShake(StepDto<HandShakeDto>(std::move(callback)));
}

void LoadLogic::LoadRoot(ParamDtoDelegate callback) {
    DebugTool::Log("[LoadService.LoadRoot]");
    const auto dto = StepDto<LoadDto>(std::move(callback));
    Client().rootMgr->DownLoadRoot(RootMgr::RootNativePath(), RootMgr::RootNetPath(), dto,
                                   [dto] { dto->ExecuteUICallback(); });
}

void LoadLogic::Login(ParamDtoDelegate callback) {
    DebugTool::Log("[LoadService.Login]");
    std::string userName, pwd;
    LoadMgr::i().TryGetAccount(userName, pwd);
    Login(std::move(callback), userName, pwd);
}

void LoadLogic::Login(ParamDtoDelegate callback, const std::string& userName, const std::string& pwd) {
    const auto dto = StepDto<LoginDto>(std::move(callback));
    dto->userName = userName;
    dto->pwd = pwd;
    dto->netResponseCallback = Callback(&LoadLogic::LoginSuccess);
    GetLogic<LoginLogic>().Login(dto);
}

void LoadLogic::LoginSuccess(BaseDto& dto) {
    // Only kept for now, as the loading window is still walking its steps; ShowLoginContent
    // displays it on entry.
    loginShowContent = dto.Recd().Table("login_data").Base64Text("show_content");
}

void LoadLogic::UpdRes(ParamDtoDelegate callback) {
    DebugTool::Log("[LoadService.UpdRes]");
    Client().rootMgr->DownUpdRes(StepDto<LoadDto>(std::move(callback)));
}

void LoadLogic::GetAchieve(ParamDtoDelegate callback) {
    GetLogic<AchievementLogic>().GetAchieveData(
        StepDto<AchievementDto>(std::move(callback), LoadProgress::LOAD_ACHIEVE));
}

void LoadLogic::GetUserData(ParamDtoDelegate callback) {
    DebugTool::Log("[LoadService.GetUserData]");
    const auto dto = StepDto<UserDto>(std::move(callback));
    // Global::i() is null during a logout, so this step needs the root object to be alive.
    dto->latitude = Global::i()->locationInfo.latitude;
    dto->longitude = Global::i()->locationInfo.longitude;
    GetLogic<UserLogic>().GetUserData(dto);
}

void LoadLogic::GetBag(ParamDtoDelegate callback) {
    const auto dto = StepDto<BagDto>(std::move(callback), LoadProgress::LOAD_BAG);
    dto->tUserId = UserMgr::i().strMyUserId();
    GetLogic<BagLogic>().GetUserBagData(dto);
}

void LoadLogic::LoadLvls(ParamDtoDelegate callback) {
    Client().StartRoutine(OpenHouse(StepDto<LoadDto>(std::move(callback), LoadProgress::LOAD_LVL)));
}

// The dto is taken by value so that the coroutine holds it across its waits; a reference could
// dangle after the first one.
Routine LoadLogic::OpenHouse(Ptr<BaseDto> dto) {
    House::OpenScene();
    // The wait lasts at least 1.5 seconds, and then until the house exists. There is no limit
    // here: if the scene never comes up, the call-back never runs, and it is LoadUI's own patience
    // that asks the player.
    co_await Seconds(1.5f);
    while (!House::i()) co_await NextFrame();
    dto->ExecuteUICallback();
}

void LoadLogic::EnterGame() {
    DebugTool::Log("[LoadLogic.EnterGame] enter game .");
    // The flag is set in ChoosePetsCallBack, not here, so it stays false while a new player is
    // still choosing.
    if (Client().isEnterGame) return;
    UserMgr::i().SubmitUserInfo(E_SENCE::E_ENTER_SERVER);
    Client().rootMgr->StartDownDynamic();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // A main pet of TYPE_NONE marks a player who has yet to adopt. Without user data or a main
    // pet, the entry goes ahead.
    if (me && me->m_MainPetData() && me->m_MainPetData()->m_PetType() == PetConst::TYPE_NONE) return OpenPetChoice();
    ChoosePetsCallBack();
}

void LoadLogic::OpenPetChoice() {
    AudioFactory::i()->PlayMusic("Audio/Music/choose");
    if (const auto house = House::i()) house->EnterYard();
    PetChooseUI::OpenUI();
    if (const auto house = House::i()) house->chkBG(false);
    // LoadUI added both windows when the bag arrived, so they have to be put away for the choice.
    UIParent::HideUI<MainUI>();
    UIParent::HideUI<MenuUI>();
}

void LoadLogic::ChoosePetsCallBack() {
    // Set before anything else, so that a further EnterGame returns at once. This method has no
    // such check itself: a second call would repeat the requests and the announcements.
    Client().isEnterGame = true;
    GetLogic<PayLogic>().CheckPayContentIPhone();
    GetLogic<TaskLogic>().FreshTaskList();
    ShowLoginContent();
    Facts::Tell(PlayerInGame{});
    CommonTextAreaUI::OpenUI();
    if (const auto scene = GlobalParameters::Instance(); scene && scene->actBaseCam)
        scene->actBaseCam->SwitchMusic(Location::Lobby);
    Client().StartRoutine(AfterEntry());
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) CheckPetCount(*me);
    if (const auto hud = MainUI::i()) hud->EnterGame();
    GameEntered();
}

void LoadLogic::ShowLoginContent() {
    DebugTool::Log("[LoadLogic.LoginSuccess] content : {}", loginShowContent);
    if (!loginShowContent.empty()) NoticeUI::INoteForever(loginShowContent);
}

Routine LoadLogic::AfterEntry() {
    // The waits add up: the ping goes out 5 seconds after the entry, and the three requests below
    // follow at 15.
    co_await Seconds(5);
    CallFunctions::PingPongData();
    co_await Seconds(10);
    GetLogic<BagIdxLogic>().ReqGet();
    GetLogic<InterLogic>().GetInterData(GetDto<InterDto>());  // all dogs' relations, with no dog named
    GetLogic<BabyLogic>().GetBaby();
}

}  // namespace tamsel
