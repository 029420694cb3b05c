// Fan-fan-le: nine covered pots, each hiding a number; three pots of one number win it in coins.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;

class FanFanLeItem final : public TsBaseUI {
public:
    static inline const std::vector<float> Xs = {-16, -30, -42, -53};

    void Bind(Binder& bind) override;
    /// Covered, and not to be lifted yet.
    void Init();
    /// The number under the cover; it may be lifted now.
    void SetNumbers(int number);
    void ShowWinColor();
    int Price() const { return price; }

    Ref<Node> food, flag;
    Ref<Sprite> sign;
    std::vector<Ref<Sprite>> numbers;

private:
    void ShowPrice();
    Routine CountLater();

    int price = 0;
};

class FanFanLeUI final : public TsWindow<FanFanLeUI> {
public:
    static inline const std::vector<float> tipsAwardX = {-15, -30, -45, -60};

    static void OpenUI();
    void Bind(Binder& bind) override;
    void CloseUI();
    /// A pot was lifted a second ago.
    void PotCounted(int number);

    std::vector<Ref<FanFanLeItem>> items;
    Ref<Label> tips, tips1, tips2;
    Ref<Node> tipsPanel, tipsAward;
    std::vector<Ref<Sprite>> tipsSprite;

private:
    void Start() override;
    void OnDestroy() override;
    void SendFanFanLeInitMsg();
    void SendFanFanLeAwardMsg(int number);
    void InitCallBack(BaseDto& dto);
    void AwardCallBack(BaseDto& dto);
    void StartGame(std::vector<int> list);
    void ShowWinNumbers(const std::vector<int>& list);
    void ShowTipsWhenDone();
    void ShowTips(const std::vector<int>& list);
    void SetTipsSum(int sum);

    int claimsOnTheirWay = 0;
    bool shown = false;
};

}  // namespace tamsel
