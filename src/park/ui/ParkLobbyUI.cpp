/*
 * Shows the park's rooms as rows and takes the player into one of them, by a tap on a row or by
 * the quick way in. Two lists carry the state: houseDataList is the last successful reply in full,
 * and curhouseDataList is what the rows show, perhaps without the full rooms. A request fills
 * both, the check box rebuilds the second from the first, and the jump by number searches the
 * second. Both ways in end in EnterPark, which leaves the entering to the park manager.
 */
#include "park/ui/ParkLobbyUI.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "park/ParkHouseData.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The most that a row shows as a room's number.
constexpr int LargestRoomId = 9999;
const Color FullNumberColor{1, 0, 0, 1};

bool IsVip() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->IsVip();
}

}  // namespace

/// A row: the room's number, its name, and how many are in it.
class ParkLobbyHouseAttr final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, houseId, houseName, houseNumber);
        BIND_HANDLERS(bind, OnClick);
    }

    void SetData(const Ptr<TsWrapItemData>& data, int /*realIdx*/) override {
        const Ptr<ParkHouseData> room = data.As<ParkHouseData>();
        if (!room) return;
        mData = room;
        if (room->id > LargestRoomId) return DebugTool::LogError("[ParkLobbyHouseAttr.SetData] room {}", room->id);
        houseId->SetText(fmt::format("ID {}", room->id));
        houseName->SetText(room->name);
        houseNumber->SetText(fmt::format("{}/{}", room->curNumber, room->maxNumberNoneVip));
        // The text shows the ordinary cap, but the colour follows the VIP cap. With caps of 20 and
        // 25, a room of 22 reads "22/20" in the row's own colour and turns red at 25.
        houseNumber->SetColor(room->curNumber < room->maxNumberVip ? dftNumberLableColor : FullNumberColor);
    }

    void OnClick() {
        AudioFactory::i()->PlayBtnClickOk();
        if (!mData) return;
        // Fullness depends on who taps, and is judged by the counts of the last reply, which may
        // have changed since.
        if (mData->IsFull(IsVip())) return TipMgr::i().Alert(LocalLang::THE_HOUSE_IS_FULL);
        ParkLobbyUI::EnterPark(mData->id);
    }

private:
    void Awake() override {
        // Keeps the label's own colour before SetData can paint it red, so that a row given
        // another room can go back to it.
        if (houseNumber) dftNumberLableColor = houseNumber->GetColor();
    }

    Ptr<ParkHouseData> mData;
    Ref<Label> houseId, houseName, houseNumber;
    Color dftNumberLableColor{1, 1, 1, 1};
};

REGISTER_COMPONENT(ParkLobbyHouseAttr);
REGISTER_COMPONENT(ParkLobbyUI);

void ParkLobbyUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, selectCheckFlag, parkNumberInput, wrapContent, labQuickEnter, labTitle, labJumpTo, labPark,
                labParkHint);
    BIND_HANDLERS(bind, OnClickClose, OnClickRefresh, QuickEnterPark, SubmitParkNum, OnClickCheckBox);
}

// Opening and closing

void ParkLobbyUI::OpenUI() {
    AddUI();
    ShowStreetPanel(false);
}

void ParkLobbyUI::CloseUI() {
    // Without an open lobby the street's panel is left as it is.
    if (!i()) return;
    RemoveUI();
    ShowStreetPanel(true);
}

void ParkLobbyUI::Awake() {
    // The flag is static and outlives the window, so the new window's mark has to be set from it.
    SetActive(selectCheckFlag, curSelectFlag);
    lastFreshDataTime = Time::Real() * 1000;
}

void ParkLobbyUI::Start() {
    GetHouseDataFromServer();
    parkNumberInput->SetText("");
    labQuickEnter->SetText(LocalLang::QUICK_ENTER);
    labTitle->SetText(LocalLang::SELECT_SCENE);
    labJumpTo->SetText(LocalLang::JUMP_TO);
    labPark->SetText(LocalLang::PARK_NUM);
    labParkHint->SetText(LocalLang::SELECT_SCENE_HINT);
}

void ParkLobbyUI::OnDestroy() {
    houseDataList.clear();
    curhouseDataList.clear();
}

void ParkLobbyUI::FreshLanguage() {}

// The counts

void ParkLobbyUI::GetHouseDataFromServer() {
    // One request at a time: the state stays RequestingData until HouseDatasGeted runs, and
    // further calls are dropped until then.
    if (curState != State::Idle) return DebugTool::Log("Is in Requesting Data state!");
    curState = State::RequestingData;
    ParkMgr::i().AskRooms(ReplyAs<ParkLobbyDto>(Callback(&ParkLobbyUI::HouseDatasGeted)));
}

void ParkLobbyUI::HouseDatasGeted(ParkLobbyDto& dto) {
    // Goes back to Idle before the success check, so that a failed reply doesn't block later
    // requests. The rooms shown before then stay.
    if (curState == State::RequestingData) curState = State::Idle;
    if (!dto.IsSuccess()) return;
    houseDataList = dto.retData;
    hasList = true;
    ShowList(houseDataList);
}

void ParkLobbyUI::ShowList(const std::vector<Ptr<ParkHouseData>>& rooms) {
    curhouseDataList = rooms;
    wrapContent->SetItemList(rooms);
}

void ParkLobbyUI::FreshUI() {
    // The interval counts only once there are rooms to show; with an empty list the player may ask
    // again at once. A refused tap leaves lastFreshDataTime alone, so it doesn't lengthen the
    // wait.
    if (!houseDataList.empty()) {
        const double now = Time::Real() * 1000;
        if (now - lastFreshDataTime < MIN_FRESH_DATA_INTERVAL)
            return TipMgr::i().Alert(LocalLang::FRESH_TOO_FREQUENTLY);
        lastFreshDataTime = now;
    }
    GetHouseDataFromServer();
}

// Choosing a room

void ParkLobbyUI::QuickEnterPark() {
    // Tells "no reply yet" from "a reply without rooms", since houseDataList is empty in both
    // cases. If a request is already under way, the call here does nothing but log.
    if (!hasList) {
        GetHouseDataFromServer();
        return TipMgr::i().Alert(LocalLang::REQUESTING_PARK_HOUSE_DATA);
    }
    if (houseDataList.empty()) return TipMgr::i().Alert(LocalLang::NONE_HOUSE_DATA_EXIST);
    // VIP players too are sent by the ordinary cap.
    const int chosen = PickQuickRoom(houseDataList);
    if (chosen == 0) return TipMgr::i().Alert(LocalLang::ALL_PARK_IS_FULL);
    EnterPark(chosen);
}

int ParkLobbyUI::PickQuickRoom(const std::vector<Ptr<ParkHouseData>>& rooms) {
    int chosen = 0, number = 0;
    for (const Ptr<ParkHouseData>& room : rooms) {
        if (room->curNumber >= room->maxNumberNoneVip) continue;
        // The test for 0 lets an empty room be the first choice, as 0 people is not more than 0.
        // The strict comparison keeps the first of equals: with a cap of 10 and counts of 10, 4, 7
        // and 7, the third room wins.
        if (chosen == 0 || room->curNumber > number) {
            chosen = room->id;
            number = room->curNumber;
        }
    }
    return chosen;
}

void ParkLobbyUI::SubmitParkNum() {
    curSelectParkNum = CommonUtils::ParseInt(parkNumberInput->Text());
    parkNumberInput->SetText("");
    MoveToParkIndex(curSelectParkNum);
}

void ParkLobbyUI::MoveToParkIndex(int parkIndex) {
    DebugTool::Log("MoveToParkIndex {0} park!", parkIndex);
    // Searches the rows shown, not all the rooms, so that the position found matches the list on
    // screen. A room hidden by the check box therefore counts as not found.
    const auto found = std::ranges::find_if(curhouseDataList, [&](const auto& room) { return room->id == parkIndex; });
    if (found == curhouseDataList.end()) return TipMgr::i().Alert(LocalLang::HOUSE_NOT_FOUND);
    // The move is relative, so the list first returns to its start. For shown ids 3, 5 and 9, a
    // jump to 5 then moves by 1.
    wrapContent->ResetPostion();
    wrapContent->MoveRelative(static_cast<int>(found - curhouseDataList.begin()));
}

void ParkLobbyUI::OnClickCheckBox() {
    curSelectFlag = !curSelectFlag;
    SetActive(selectCheckFlag, curSelectFlag);
    // Filtered afresh from the full list, so that clearing the box brings the hidden rooms back
    // without a new request. The ordinary cap decides here for VIP players too.
    std::vector<Ptr<ParkHouseData>> shown;
    for (const Ptr<ParkHouseData>& room : houseDataList)
        if (!curSelectFlag || room->curNumber < room->maxNumberNoneVip) shown.push_back(room);
    ShowList(shown);
}

void ParkLobbyUI::EnterPark(int parkIndex) {
    ParkMgr::EnterRoom(parkIndex);
}

}  // namespace tamsel
