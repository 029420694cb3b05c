// Congratulates the player on a new level or a prize. Several are shown one after another.
#pragma once

#include <deque>

#include "ui/PopUps.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/user/UserMgr.h"

namespace tamsel {

class BaseItem;
class StdItem;

struct UpgradeItem {
    E_UPGRADE_UI_TYPE eType = E_UPGRADE_UI_TYPE::E_NONE;
    Ptr<StdItem> item;
    std::string strTxt;  ///< A prize without one is described by its item and count.
    int num = 0;
};

class UserUpgradeUI final : public TsWindow<UserUpgradeUI, UILayerDef::TopLayer> {
public:
    /// These do nothing before the game is entered, or while the guide runs.
    static void OpenUI(E_UPGRADE_UI_TYPE eUType, const Ptr<BaseItem>& item, std::string strTxt, int num);
    static void OpenUIStdItem(E_UPGRADE_UI_TYPE eUType, Ptr<StdItem> item, std::string strTxt, int num);

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { PopUps::Leave(*this); }
    void InitUI();
    void ShowPrize(const UpgradeItem& prize);
    void OnConfirmBtnClick();

    std::deque<UpgradeItem> upgradeItemQueue;  ///< The first is on show.
    Ref<Node> normalPanel, prizePanel;
    Ref<Label> normal_CongratulateContent, prize_Title, prize_CongratulateContent;
    Ref<Picture> prizeIcon;
};

}  // namespace tamsel
