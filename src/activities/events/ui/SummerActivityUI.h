// The activity window: an introduction, the recharge awards of the running period, three gift boxes, the world-trip
// ticket, the activity-point exchange and the dragon-boat race.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Routine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class CommonActivityDragonBoatItem;
class TsUIWrapContent;
struct TabParam;

class SummerActivityUI final : public TsWindow<SummerActivityUI> {
public:
    /// Pages by the tab that shows them; the exchange list and the race have tabs of their own beyond the trip's.
    enum Page { First = 0, Recharge = 1, Boxes = 2, Trip = 3, TripToo = 4, Exchange = 5, DragonBoat = 6 };

    /// Before the start only tells how many days are left.
    static void OpenUI();
    static void CloseUI() { RemoveUI(); }
    /// The call-back of every activity request of the window and its rows.
    static void SummerActivityUICallBack(BaseDto& dto);
    /// Requests of a player who has left never answer: the window and its rows may send again.
    static void ForgetRequests();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    void RefreshCurrentPanel();
    int GetCurrentPageIdx() const { return currentPageIdx; }

    void InitFirstPanel();
    void InitThirdPanel();
    void InitSecondPanel();
    void InitFourthPanel();
    void InitFifthPanel();
    void InitSixPage();

    void OnClickBoat(CommonActivityDragonBoatItem& boat);

private:
    void Start() override;
    Routine Opening();
    void SendInitMsg();
    void OnTabClick(const TabParam& tab);
    void OnBtnClick(Node& clicked);
    void OnClickBox(int box);
    void OnClickRechage();
    void OnClickReceiveTripTicket();
    void ShowDragonBoatTips();
    void ShowPage(int page);
    void SetBoxOpened(int box, bool opened);

    int currentPageIdx = -1;
    int currentSelectTimeLimitBuyItemIdx = -1;
    std::vector<Ref<Node>> tabContent;
    Ref<Label> lblTopic, textTime, textContent, lblBuyGiftTips, textRechargedBone, textRechargedBoneDes, lblMyActPoint;
    Ref<Label> lblTripTime, lblTripContent, lblDragonBoatTime;
    Ref<Node> giftArray01, giftArray02, giftArray03, objBtnBuyGift, texBg;
    Ref<TsUIWrapContent> rechargeContent, exchangeContent;
    std::vector<Ref<CommonActivityDragonBoatItem>> dragonBoatArray;
};

/// One lane of the race: the boat, the player's mark on it, its award button and its place.
class CommonActivityDragonBoatItem final : public Component {
public:
    static constexpr float boatLeftX = -270, boatRightX = 270;

    void Bind(Binder& bind) override;
    void Init();
    void SetSelectState(bool on) { SetActive(objSelect, on); }
    void SetBtnAwardState(bool on) { SetActive(objBtnAward, on); }
    void SetPosition(int rank);
    void SetBoatFinishTime(int currentMinute, int finishMinute);

private:
    void OnClickBoat();
    void OnClickBtnAward();
    void MoveTo(float x);

    Ref<Node> objSelect, objBoat, objBtnAward;
    Ref<Sprite> sprPosition;
};

}  // namespace tamsel
