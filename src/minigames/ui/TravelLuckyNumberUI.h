// Lucky numbers on the travel board: the street's game, with the travel table's prizes of coins and bound bones.
#pragma once

#include <vector>

#include "minigames/ui/LuckyBoxes.h"
#include "ui/TsWindow.h"

namespace tamsel {

class TravelLuckyNumberUI final : public TsWindow<TravelLuckyNumberUI> {
public:
    static void OpenUI();
    void Bind(Binder& bind) override;
    void CloseUI();
    /// The coins and the bones of the prizes won, in their two groups.
    void SetTipBones(const std::vector<const TravelMiniGame*>& rows);

    Ref<LuckyBoxes> boxes;
    Ref<Label> labelWin, labelFail1, labelFail2;
    std::vector<Ref<Node>> awards;
    std::vector<Ref<Sprite>> winCoins, winBones;
    Ref<Sprite> sprStar;
    Ref<Node> gameTips;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SendLuckyNumberInitMsg();
    void SendLuckyNumberAwardMsg(int prize);
    void LuckyNumberCallBack(BaseDto& dto);
    void ShowEndTips(const std::vector<int>& won);
    void OnClickClose();
    void OnClickHelp();
    void OnClickTipsOK();
};

}  // namespace tamsel
