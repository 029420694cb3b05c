// Lucky numbers in the street: the own box's number, four boxes opened, and the coins of those that show it.
#pragma once

#include <vector>

#include "minigames/ui/LuckyBoxes.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/TsWindow.h"

namespace tamsel {

class LuckyNumberUI final : public TsWindow<LuckyNumberUI> {
public:
    static void OpenUI();
    void Bind(Binder& bind) override;
    void CloseUI();

    Ref<LuckyBoxes> boxes;
    Ref<Label> labelWin, labelFail1, labelFail2;
    std::vector<Ref<Node>> awards;
    std::vector<Ref<Sprite>> winBones;
    Ref<Sprite> sprStar;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SendLuckyNumberInitMsg();
    void SendLuckyNumberAwardMsg(int prize);
    void LuckyNumberCallBack(BaseDto& dto);
    void ShowEndTips(const std::vector<int>& won);

    MiniGameKit::HiddenHud hiddenHud;
};

}  // namespace tamsel
