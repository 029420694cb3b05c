// The leader-board window: seven boards in tabs, a row a player with rank, house number, name and value, and the
// player's own rank below. A tap on another player's row offers a visit or a gift.
#pragma once

#include <array>
#include <string>

#include "social/rank/PhbMgr.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

struct TabParam;

class PhbItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    void HideBtns();

    void OnClickItem();
    void OnClickVisit();
    void OnClickSendGift();

    std::vector<Ref<Label>> labs;
    Ref<Node> btns;
    Ref<Button> btnVisit, btnGift;
    Ref<Sprite> bg;
    Ptr<PhbData> phbData;

private:
    bool IsMine() const;
};

class PhbUI final : public TsWindow<PhbUI> {
public:
    /// A board type's title of the value column, for types 1 to 7.
    static constexpr int Boards = 7;

    /// Opens it afresh.
    static void OpenUI();

    void Bind(Binder& bind) override;
    void FreshTab(const TabParam& param);
    void RequestDatas(bool isMust);
    /// The board again, its rows after those shown.
    void RequestMore() { RequestDatas(true); }
    void FreshUI(BaseDto& dto) override;
    void HideBtns();
    void OnClose() { GC(); }

    int CurType() const { return curType; }

    std::vector<Ref<Label>> titles;
    Ref<Label> myBank;
    Ref<TsUIWrapContent> wrapContent;

private:
    void Start() override;
    void FreshTitles(int type);
    void InitItems();

    int curType = 0;
    std::array<std::string, Boards> fourTitles;
};

}  // namespace tamsel
