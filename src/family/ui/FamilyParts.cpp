/*
 * Swaps pictures and sprite names for the family windows. The head functions set a default picture
 * at once and replace it when the download arrives; Tabs keeps one chosen button and restores the
 * former one's look when the choice moves.
 */
#include "family/ui/FamilyParts.h"

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/widgets/Sprite.h"
#include "family/FamilyData.h"
#include "game/GameTool.h"

namespace tamsel::FamilyParts {

void ShowFamilyHead(const FamilyInfoData& family, const Ref<Picture>& picture, std::function<bool()> stillShown) {
    GameTool::InitDefaultFamilyImg(picture);
    const std::optional<std::string> path = family.HeadPath();
    if (!path) return;
    EngineTools::GetWWW<Texture>(*path, family.headVer, [picture, stillShown](const Ptr<DownLoadData>& data) {
        // Without a stillShown there is no question of reuse, so the download and the picture are
        // the only things tested.
        if (const Ptr<Texture> head = data->Obj<Texture>(); head && picture && (!stillShown || stillShown()))
            picture->SetTexture(head);
    });
}

void ShowPlayerHead(const std::string& headUrl, int headVer, bool isBoy, const Ref<Picture>& picture,
                    std::function<bool()> stillShown) {
    GameTool::InitDefaultUserHeadImg(isBoy, picture);
    GameTool::GetHeadImg(headUrl, headVer, [picture, stillShown](const Ptr<Texture>& head) {
        if (head && picture && (!stillShown || stillShown())) picture->SetTexture(head);
    });
}

void SetSprite(const Ref<Sprite>& sprite, const std::string& name) {
    if (sprite) GameTool::InitBtnSprName(sprite, name);
}

void HidePages(std::initializer_list<Ref<TsBaseUI>> pages) {
    for (const Ref<TsBaseUI>& page : pages)
        if (page) page->GetNode().SetActive(false);
}

bool Tabs::Choose(const Ref<Node>& tab, const char* pressed, const char* normal) {
    if (!tab) {
        DebugTool::LogError("[FamilyParts.Tabs] no tab");
        return false;
    }
    // The false return tells callers to leave their pages alone, so a second press reloads
    // nothing.
    if (tab == current) return false;
    if (current) {
        GameTool::InitBtnSprName(current, currentNormal);
        if (const Ref<Sprite> sprite = GameTool::GetBtnSprite(current)) sprite->SetDepth(1);
    }
    current = tab;
    // Needed when this tab is left, as tabs may differ in their sprite names. Only the pointer is
    // stored, so the name must outlive the choice, as a string literal does.
    currentNormal = normal;
    GameTool::InitBtnSprName(tab, pressed);
    if (const Ref<Sprite> sprite = GameTool::GetBtnSprite(tab)) sprite->SetDepth(3);
    return true;
}

void Tabs::Forget() {
    if (current) GameTool::InitBtnSprName(current, currentNormal);
    current = nullptr;
}

}  // namespace tamsel::FamilyParts
