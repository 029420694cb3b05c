// The lucky numbers' boxes, which the street's window and the travel board's share: the own box, four boxes to open,
// the lucky ones lit once the own box is open, and the end panel once every claim has been answered.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "minigames/MiniGameMgr.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;

/// One box: its lid, its number, and the prize it shows when opened.
class LuckyNumberItem final : public TsBaseUI {
public:
    static inline const std::vector<float> Xs = {-15, -30, -35, -45, -50};

    void Bind(Binder& bind) override;
    /// Closed, and ready to be opened.
    void Init();
    void SetNumber(int n);
    void SetNumbers(int prize);
    /// Opens the box. A lucky one lights at once if the own box is open, else when it opens.
    void ShowPrice(int myNumber);
    void ShowCapLight();
    void SetPriceType(const std::string& itemId);
    void BecomeDark();
    void SetTouchable(bool on);
    bool HasShow() const { return hasShow; }

    Ref<Node> cap01, cap02, flag;
    Ref<Sprite> sprCap01, bg, bgForward, number, sprPriceType;
    std::vector<Ref<Sprite>> numbers;

private:
    Routine Light();

    int selfNumber = 0;
    bool hasShow = false, isDirect = false;
};

/// The play of the boxes. The window that holds it says how to start, how to claim a prize, how to show a box's
/// prize and what the end panel shows.
class LuckyBoxes final : public TsBaseUI {
public:
    /// Sends the claim of a lucky box's prize; the window calls ClaimAnswered with its reply.
    std::function<void(int prize)> claim;
    /// Shows the prize on an opened box.
    std::function<void(LuckyNumberItem&, const MiniGameMgr::OpenedBox&)> showPrize;
    /// Fills the end panel with the prizes whose claims succeeded.
    std::function<void(const std::vector<int>& won)> showEnd;

    void Bind(Binder& bind) override;
    /// Waiting for the start: nothing can be opened.
    void Begin();
    /// The start has come: the boxes may be opened.
    void Started();
    void ClaimAnswered(const BaseDto& reply, int prize);
    void OnDestroy() override;
    /// The call-back of the claim of `prize`, dropped with the boxes.
    ParamDtoDelegate Answer(int prize);

    Ref<Node> myBox, tips;
    Ref<Sprite> myBg, myCap, myNumber;
    std::vector<Ref<LuckyNumberItem>> luckyNumbers;

private:
    void OnClickBox(Node& obj);
    void OnClickMyBox();
    void SetMyBoxState(bool canClick);
    void DisableAllBox();
    Routine ShowEndTips();

    std::vector<Ref<LuckyNumberItem>> sparkBoxList;
    std::vector<int> won;
    int claimsOnTheirWay = 0;
    bool ending = false;
};

}  // namespace tamsel
