/*
 * Decides whether the promotional picture is due, loads it and opens the window only once it is
 * there. OpenUI checks the switch, the login days, the kept choice and the address in turn;
 * LoadADIMGCallback stores the texture in the static field, since no window exists yet, and Start
 * puts it on the widget. Both buttons keep the toggle's choice before closing.
 */
#include "social/notice/ui/ADUI.h"

#include "client/BaseData.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "common/TsCfgMgr.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Only a player who has come back on three days in a row sees it.
constexpr int LoginDaysBeforeAd = 2;

const std::string& Version() {
    return TsCfgMgr::i().tsCfgData.strVer;
}

}  // namespace

REGISTER_COMPONENT(ADUI);

void ADUI::OpenUI(bool mustOpen) {
    // A count of 2 login days is still refused, 3 passes; `mustOpen` doesn't override this.
    if (!BaseData::IsShowAD() || UserMgr::i().continueLoginDays <= LoginDaysBeforeAd) return;
    if (!mustOpen && EngineTools::HasPrefs(PREFS_AD_VER) && EngineTools::GetPrefsString(PREFS_AD_VER) == Version())
        return;
    if (BaseData::adIMGURL.empty()) return;
    EngineTools::GetRes<Texture>(BaseData::adIMGURL, &ADUI::LoadADIMGCallback);
}

void ADUI::LoadADIMGCallback(const Ptr<DownLoadData>& data) {
    // A failed load leaves the texture null, and no empty window appears.
    texture = data ? data->Obj<Texture>() : nullptr;
    if (texture) AddUI();
}

void ADUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, picAD, toggle);
    BIND_HANDLERS(bind, OnClickBtnOk, OnClickBtnClose, OnClickToggle);
}

void ADUI::Awake() {
    TsWindow::Awake();
    toggle->SetChecked(false);
}

void ADUI::Start() {
    if (texture) picAD->SetTexture(texture);
}

// A tick stores the current version, so a later version no longer matches and the window may come
// again. No tick removes an earlier choice.
void ADUI::KeepChoice() {
    if (toggle->IsChecked())
        EngineTools::SetPrefsStr(PREFS_AD_VER, Version());
    else if (EngineTools::HasPrefs(PREFS_AD_VER))
        EngineTools::DelPrefs(PREFS_AD_VER);
}

void ADUI::OnClickBtnOk() {
    KeepChoice();
    const std::string& link = BaseData::adDwonURL;
    // Only a web address is opened: the switch comes from outside.
    if (IsWebLink(link))
        engine::Device::OpenLink(link);
    else if (!link.empty())
        DebugTool::Log("[ADUI.OnClickBtnOk] not a web link: {}", link);
    RemoveUI();
}

void ADUI::OnClickBtnClose() {
    KeepChoice();
    RemoveUI();
}

}  // namespace tamsel
