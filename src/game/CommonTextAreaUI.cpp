/*
 * Fills a list with the update notes, one entry per line of text, and keeps in the preferences the
 * client version for which the player ticked the box. OpenUI compares that stored version with the
 * running one, so a tick silences the notes only until the version changes.
 */
#include "game/CommonTextAreaUI.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/TsCfgMgr.h"
#include "ui/WindowKit.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {
namespace {

/// The preference that names the version whose notes are not wanted again.
constexpr char VersionKey[] = "textarea_version";

const std::string& ClientVersion() {
    return TsCfgMgr::i().tsCfgData.strVer;
}

}  // namespace

REGISTER_COMPONENT(CommonTextAreaUI);

void CommonTextAreaUI::OpenUI() {
    if (EngineTools::HasPrefs(VersionKey) && EngineTools::GetPrefsString(VersionKey) == ClientVersion()) return;
    if (UserGuideMgr::i().IsGuideGoing()) return;
    AddUI();
}

void CommonTextAreaUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, textList, checkBox);
    BIND_HANDLERS(bind, OnClickOk);
}

void CommonTextAreaUI::FreshLanguage() {
    // Emptied first, so that a second call replaces the lines instead of adding to them.
    textList->Clear();
    for (const std::string& line : CommonUtils::Split(LocalLang::UPDATE_CONTENT, '\n')) textList->Add(line);
}

void CommonTextAreaUI::OnClickOk() {
    if (checkBox->IsChecked()) EngineTools::SetPrefsStr(VersionKey, ClientVersion());
    GC();
}

}  // namespace tamsel
