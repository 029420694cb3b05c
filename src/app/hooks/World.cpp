// The answers to the hooks of the records in world/: the platforms, the player, the items, the pets, the tasks.
#include "account/login/AuthUI.h"
#include "account/platform/PlatformMgr.h"
#include "account/ui/UserUpgradeUI.h"
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "bag/BagLogic.h"
#include "bag/BagUse.h"
#include "client/GameBridge.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "house/robot/RobotMgr.h"
#include "items/ItemManager.h"
#include "lang/LocalLang.h"
#include "pet/PetProtocol.h"
#include "pet/ui/BatheUI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "tasks/TaskNoticeUI.h"
#include "tasks/TaskProtocol.h"
#include "tasks/TaskRequests.h"
#include "tasks/achievements/AchievementProtocol.h"
#include "tasks/achievements/AchievementUI.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/tasks/AchievementMgr.h"
#include "world/tasks/Reward.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// Functions whose parameters fit are connected directly; a lambda stands where an instance must be
// fetched at the time of the call, an argument added or a result converted. The two events of
// UserMgr that take listeners are cleared before they are added, so wiring twice does not handle
// one reply twice.
void Wiring::ConnectWorldHooks() {
    // world/platform
    TsPlat::FindPlatform.Connect([](const std::string& code) { return PlatformMgr::GetInstance().GetPlatform(code); });

    // world/user
    UserMgr::OpenAuth.Connect(AuthUI::OpenUI);
    UserMgr::Congratulate.Connect(UserUpgradeUI::OpenUIStdItem);
    // Passes true, where TaskMgr::ShowTasks further down calls the same function without an
    // argument.
    UserMgr::RefreshTasks.Connect([] { TaskRequests::ShowTasks(true); });
    UserMgr::PlayerLocation.Connect(GlobalParameters::CurLocation);
    // The place the player leaves from is kept in a global and overwritten by each later
    // departure.
    UserMgr::LeavesHome.Connect([](Location from) { GlobalParameters::fromLoc2Street = from; });
    UserMgr::IsHouseShown.Connect([] { return static_cast<bool>(House::i()); });
    UserMgr::GetHostBag.Connect(&BagUse::AskHostBag);
    UserMgr::ShowHostHouse.Connect(House::VisitUser);
    UserMgr::EnterMyHouse.Connect(House::EnterMyHouse);
    UserMgr::RobotCharged.Connect([] { RobotMgr::i().ChargeSuccessCallBack(); });
    // There are three answers to tell apart. No scene, or a scene with no dogs of the player,
    // gives nullopt; otherwise the optional holds the last selected dog, and that pointer may
    // itself be null.
    UserMgr::SelectedPetInScene.Connect([]() -> std::optional<Ptr<PetData>> {
        const Ref<PetAICtrl> scene = PetAICtrl::i();
        if (!scene || scene->PetListInCurScene(UserMgr::i().strMyUserId()).empty()) return std::nullopt;
        return scene->myLastSelPetData;
    });
    UserMgr::SelectPetInScene.Connect([](Ptr<PetData> pet) {
        // The selection lives on the scene, so without a scene it is not remembered.
        if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->myLastSelPetData = std::move(pet);
    });
    UserMgr::VisitRefusal.Connect([](int userId) -> std::string {
        // The player's own black list is asked first: if each has listed the other, the player
        // reads IN_BLACK. An empty text means that neither list stands in the way.
        if (FrdMgr::i().ContainsBlack(userId)) return LocalLang::IN_BLACK;
        if (FrdMgr::i().ContainsBlacked(userId)) return LocalLang::IN_BLACKED;
        return {};
    });
    UserMgr::VipPrizeReplied.Remove(&Listener());
    UserMgr::VipPrizeReplied.Add(&Listener(), [](const JSONObject& json) { VipMgr::i().ParseVipPackage(json); });
    // Each event keeps its own list of handlers, so the listener is removed from this one
    // separately.
    UserMgr::SignInRead.Remove(&Listener());
    UserMgr::SignInRead.Add(&Listener(), [](const UserData& me) { LoginAwardsMgr::i().data.Read(me); });

    // The records of items
    ItemMgr::PriceInShop.Connect(&ShopMgr::PriceOf);
    BagMgr::RemoveFromScene.Connect(&BagLogic::RemoveFromScene);
    // The prize window gets the bag's own item here. Reward::OpenPrize below knows only an id and
    // so builds a plain item from it for the same window.
    BagMgr::ShowPrize.Connect([](const Ptr<BagItem>& item, int count) {
        UserUpgradeUI::OpenUI(E_UPGRADE_UI_TYPE::E_GOT_PRIZE, item, "", count);
    });
    BagMgr::UsedPieceCame.Connect([](const Ptr<BagItem>& item) { PaintMgr::i().AddStreetUsedItem(item); });
    BagMgr::Bought.Connect(&BatheUI::TakeBought);
    // The manager is asked at each call, so a change of the setting counts at once.
    BagMgr::IsAutoUse.Connect([] { return ShopMgr::i().IsAutoUse(); });
    BagMgr::OpenVipPackage.Connect(&VipUI::OpenOpenPkgUI);
    BagMgr::CountBeautyCups.Connect(&PhbMgr::SendCupCount);
    // The records of pets
    PetCareMgr::SendReport.Connect(&PetLogic::SendCareReport);
    PetCareMgr::BowlEaten.Connect(&ItemManager::ShowBowlLevel);
    // Only an open bath hears that its item ran out; with the window closed there is nothing to
    // update.
    PetCareMgr::BathItemUsedUp.Connect([](const Ptr<BagItem>& item) {
        if (const Ref<BatheUI> bath = BatheUI::i()) bath->BathItemEmpty(item);
    });
    PetData::IsInTrainingRoom.Connect(&House::IsInTrainingRoom);
    // The records of tasks and achievements
    TaskMgr::SendUpdate.Connect([](const Ptr<TaskDto>& dto) { TaskRequests::i().UpdateTasks(dto); });
    // Updates and commits go out by separate requests, though both carry the same kind of dto.
    TaskMgr::SendCommit.Connect([](const Ptr<TaskDto>& dto) { TaskRequests::i().CommitTasks(dto); });
    TaskMgr::ShowTasks.Connect([] { TaskRequests::ShowTasks(); });
    TaskMgr::MarkTaskButton.Connect(TaskLogic::MarkTaskButton);
    TaskMgr::ShowDoneNotice.Connect([](int taskId) { TaskNoticeUI::PopDoneNotice(taskId); });
    // Achievements share TaskRequests with the tasks but have a dto and a request of their own.
    AchievementMgr::SendUpdate.Connect(
        [](const Ptr<AchievementDto>& dto) { TaskRequests::i().UpdateAchievements(dto); });
    AchievementMgr::ShowRecords.Connect(&TaskRequests::ShowAchievements);
    AchievementMgr::ShowDoneNotice.Connect(AchievementNoticeUI::PopDoneNotice);
    Reward::OpenPrize.Connect([](const std::string& itemId, int count) {
        // The count travels beside the item, which is made from the id alone and does not carry
        // it.
        UserUpgradeUI::OpenUI(E_UPGRADE_UI_TYPE::E_GOT_PRIZE, New<BaseItem>(itemId), "", count);
    });
}

}  // namespace tamsel
