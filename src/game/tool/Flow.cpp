/*
 * Gathers helpers that the whole game calls, each passing its work to the owner of the matter:
 * scenes, menus, uploads or labels. Every scene change here ends in the LoadLevel that takes a
 * name, which logs it and hands it to Scenes::Load. LoadMenu opens the bars and the menu, whereas
 * HideMenu and RevealMenu merely switch the two main windows off and on.
 */
#include "game/tool/Flow.h"

#include "client/GameBridge.h"
#include "client/http/HTTPClientManager.h"
#include "common/DebugTool.h"
#include "common/TsCfgMgr.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "game/Hud.h"
#include "lang/LocalLang.h"
#include "ui/UIConst.h"
#include "ui/UIParent.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel::GameTool {
namespace {

constexpr std::array SceneList{"Preload",       "Global", "House",     "Street",      "Park", "Beauty",
                               "CharmShowTime", "Race",   "BroadJump", "TravelScene", "Empty"};
constexpr int WakingHour = 8;

void ShowMenus(bool on) {
    SetActive(UIParent::GetUIObject(UIConst::LVL_MAIN_UI), on);
    SetActive(UIParent::GetUIObject(UIConst::LVL_MENU_UI), on);
}

}  // namespace

void Exit() {
    Engine::Current().Quit();
}

void LoadLevel(const std::string& name, VoidVoidDelegate done) {
    DebugTool::Log("[GameTool.LoadLevel] {}", name);
    Scenes::Load(name, std::move(done));
}

void LoadLevel(int index) {
    // The index counts from 0, so 2 loads "House" and 10 loads "Empty"; at() throws for one
    // outside the list.
    LoadLevel(SceneList.at(index));
}

void FreeMemory() {
    LoadLevel("Empty");
}

void LoadMenu() {
    Hud::OpenBars();
    Hud::OpenMenu();
}

void HideMenu() {
    ShowMenus(false);
}

void RevealMenu() {
    ShowMenus(true);
}

bool CanVisit(int userId) {
    const UserMgr& users = UserMgr::i();
    if (userId == users.MyUserId()) return false;
    // Outside a house nobody is being visited, so the id left from an earlier visit must not
    // count.
    if (!IsInHouse()) return true;
    // From the player's own room every other house is open; from another's room, all but that one.
    return users.IsMyRoom() || userId != users.curVisitUserId();
}

void UploadFile(const std::string& key, const std::string& path, const Ptr<BaseDto>& dto) {
    const std::string& server = TsCfgMgr::i().tsCfgData.downServer;
    GameBridge::tsClient->httpManager->UploadFile(server, key, path, "application/octet-stream", dto);
}

void SetPetBlood(const Ptr<PetData>& pet, Ref<Label> title, Ref<Label> value) {
    if (!pet || !title || !value) return;
    // A hunXue below 1 counts as pure, and chunZhong is shown instead. With hunXue 0 and chunZhong
    // 90 the value reads 90; with hunXue 25 it reads 25 under the mixed title.
    const bool isPure = pet->hunXue < 1;
    title->SetText(LocalLang::FIELD_NAME((isPure ? LocalLang::PURE_BLOOD : LocalLang::MIXED_DEGREE)()));
    value->SetText(std::to_string(isPure ? pet->chunZhong : pet->hunXue));
}

bool IsSleep() {
    // Hours 0 to 7 count, so late evening, such as 23:00, does not.
    return DateTime::Now().Hour() < WakingHour;
}

std::string GetDisplayTime(std::string_view date) {
    using namespace CommonUtils;
    // An empty date stays empty and never reaches the parser.
    if (date.empty()) return "";
    const DateTime parsed = DateParse(date);
    return GetFormatDate(parsed, IsSameDay(parsed, DateTime::Now()) ? std::string_view(DATE_FORMAT_HH_MM_SS)
                                                                    : DATE_FORMAT_YYYY_MM_DD_HHMMSS);
}

void DebugTimeSpan(TimeSpan span) {
    DebugTool::LogError("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace tamsel::GameTool
