// The park's lobby: the rooms with how many are in each, a quick way in, a jump to a room by number, and a box that
// hides the full rooms. It stands in place of the street's panel.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class ParkHouseData;
class ParkLobbyDto;
class TsUIWrapContent;

class ParkLobbyUI final : public TsWindow<ParkLobbyUI> {
public:
    /// Milliseconds between two refreshes that the player asks for.
    static constexpr double MIN_FRESH_DATA_INTERVAL = 10.0;
    enum class State { Idle, RequestingData };

    /// Opens it, or shows it again, and hides the street's panel.
    static void OpenUI();
    /// Closes it and shows the street's panel again.
    static void CloseUI();
    /// Takes the player into that room, if the table has it.
    static void EnterPark(int parkIndex);
    /// The liveliest room below the ordinary cap, the first of equals; 0 if every room is full.
    static int PickQuickRoom(const std::vector<Ptr<ParkHouseData>>& rooms);

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    /// Asks for the counts again, if the last time is not too near.
    void FreshUI();
    void QuickEnterPark();
    void SubmitParkNum();
    void MoveToParkIndex(int parkIndex);
    void OnClickCheckBox();
    void HouseDatasGeted(ParkLobbyDto& dto);

    const std::vector<Ptr<ParkHouseData>>& Shown() const { return curhouseDataList; }
    State CurState() const { return curState; }

    /// Hides the street's panel while the lobby is open, and shows it again.
    static inline Hook<void(bool shown)> ShowStreetPanel;
    /// Whether full rooms are hidden; kept from one opening to the next.
    static inline bool curSelectFlag = false;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void GetHouseDataFromServer();
    void ShowList(const std::vector<Ptr<ParkHouseData>>& rooms);
    void OnClickClose() { CloseUI(); }
    void OnClickRefresh() { FreshUI(); }

    std::vector<Ptr<ParkHouseData>> houseDataList, curhouseDataList;
    bool hasList = false;
    Ref<Node> selectCheckFlag;
    Ref<TextInput> parkNumberInput;
    Ref<TsUIWrapContent> wrapContent;
    int curSelectParkNum = 0;
    Ref<Label> labQuickEnter, labTitle, labJumpTo, labPark, labParkHint;
    double lastFreshDataTime = 0;
    State curState = State::Idle;
};

}  // namespace tamsel
