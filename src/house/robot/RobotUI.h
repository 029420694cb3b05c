// The settings of a robot: its time left, the services that it runs, and a battery that gives it more time.
#pragma once

#include <string>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"
#include "world/items/BagItem.h"

namespace tamsel {

class RobotUI final : public TsWindow<RobotUI, UILayerDef::FullScreenLayer> {
public:
    static constexpr char FEED_ROBOT[] = "feed_robot", DEFEND_ROBOT[] = "defend_robot";

    /// Opens it for "feed_robot" or "defend_robot".
    static void OpenUI(std::string kind);
    /// The kind shown last.
    static inline std::string robotType;

    void Bind(Binder& bind) override;

    void OnClickFirstSprite() { Toggle(0); }
    void OnClickSecondSprite() { Toggle(1); }
    void OnClickThreeSprite() { Toggle(2); }
    void OnClicknBatterySlot();
    void OnClickOk();
    void OnClickQuit();
    void OnClickExplain();
    void CloseUI();

private:
    static constexpr int Rows = 3;

    void Awake() override;
    void Start() override { InitUI(); }
    void InitUI();
    bool IsCare() const { return robotType == FEED_ROBOT; }
    void ShowRow(int row, bool on);
    void Toggle(int row);
    void UseBatteryCallBack(const Ptr<BagItem>& item);
    void ForgetBattery();
    void ChargeSuccess();

    Ref<Label> label_RobotName, label_RemainTime;
    std::vector<Ref<Label>> rowNames;
    std::vector<Ref<Node>> checks;
    std::vector<Ref<Sprite>> backgrounds;
    Ref<Node> goThreeItem;
    Ref<Picture> texture_BatteryIcon;
    Ref<Sprite> sprite_RobotIcon;
    Ref<Node> feedModel, guardModel;
    bool selected[Rows] = {};
    Ptr<BagItem> batteryItem;
    int preRobotFuncType = 0;
};

}  // namespace tamsel
