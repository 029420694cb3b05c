// The houses' message boards: messages merged by id, what a delete or clear reply does to the board it names, the
// refresh rule, the guard robot's rule, and what the stand-in refuses.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "client/GameBridge.h"
#include "common/Coding.h"
#include "common/JSONObject.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Gives one entry of the reply's message map, keyed by its id. Words and names travel in Base64,
// which has no quotes or backslashes, so any text fits into the JSON unescaped.
std::string Message(int id, const std::string& word, const std::string& name = "Maple") {
    return fmt::format(R"("{0}": {{"id": {0}, "content": "{1}", "user_id": 10001, "nick_name": "{2}"}})", id,
                       CommonUtils::Base64Encode(word), CommonUtils::Base64Encode(name));
}

/// A reply of the command for the board of `owner` with these messages.
Ptr<MsgBoradDto> Reply(const char* cmd, int owner, const std::string& messages, int id = 0) {
    auto dto = New<MsgBoradDto>();
    dto->cmd = cmd;
    // A delete reply names the deleted message here; the other replies leave it at 0.
    dto->id = id;
    // Doubled braces come out as single ones, so the messages land inside an object of their own,
    // and an empty string gives an empty map. The max_id is 9 whatever the messages are.
    dto->resposeJSON = JSONObject::Parse(fmt::format(
        R"({{"msg_board_data": {{"user_id": {}, "max_id": 9, "msg_board_data_json": {{{}}}}}}})", owner, messages));
    return dto;
}

// Keeps the board's own order, so a comparison checks the sorting along with the contents.
std::vector<int> Ids(int owner) {
    std::vector<int> ids;
    for (const auto& message : MsgBoradMgr::i().GetRecord(owner).datas) ids.push_back(message->id);
    return ids;
}

class Boards : public testing::Test {
protected:
    Boards() { driver.Run("include parts/new-player.drive"); }

    static int Me() { return UserMgr::i().MyUserId(); }

    /// Sends a request of the window's kind and waits for its answer.
    Ptr<MsgBoradDto> Send(void (MsgBoradLogic::*send)(const Ptr<MsgBoradDto>&), int id = 0,
                          const std::string& content = {}) {
        auto dto = GetDto<MsgBoradDto>();
        // The request goes to the board of whoever is being visited, so a test must make its visit
        // before it sends.
        dto->userId = UserMgr::i().curVisitUserId();
        dto->id = id;
        dto->content = content;
        bool answered = false;
        // Notes only that an answer came, not whether it was a success; the caller reads that from
        // the returned dto.
        dto->uiCallback = [&](BaseDto&) { answered = true; };
        (GetLogic<MsgBoradLogic>().*send)(dto);
        driver.WaitUntil([&] { return answered; }, 10);
        return dto;
    }

    drive::Driver driver;
};

TEST_F(Boards, MessagesAreMergedByIdAndShowTheirWriter) {
    MsgBoradMgr& mgr = MsgBoradMgr::i();
    mgr.ParseData(*Reply("1", 10001, Message(3, "hello") + "," + Message(5, "hi")));
    // Id 3 comes a second time, so its words are replaced and no third message appears. The board
    // runs from the highest id down, hence 5 before 3.
    mgr.ParseData(*Reply("1", 10001, Message(3, "hello again")));
    EXPECT_EQ(Ids(10001), (std::vector<int>{5, 3}));
    EXPECT_EQ(mgr.GetRecord(10001).datas[1]->Content(), "Maple: hello again");
    EXPECT_EQ(mgr.GetRecord(10001).maxId, 9);
    // A writer without a name gets no "name: " in front of the words.
    mgr.ParseData(*Reply("1", 10001, Message(6, "x", "")));
    EXPECT_EQ(mgr.GetRecord(10001).datas[0]->Content(), "x");
}

TEST_F(Boards, ADeleteOrClearActsOnTheBoardThatTheReplyNames) {
    MsgBoradMgr& mgr = MsgBoradMgr::i();
    mgr.ParseData(*Reply("1", Me(), Message(1, "a") + "," + Message(2, "b") + "," + Message(3, "c")));
    // A second board, which the delete and the clear below must leave as it is.
    mgr.ParseData(*Reply("1", 10002, Message(7, "elsewhere")));
    // The map is empty here, and a merge alone would change nothing; message 2 goes because the
    // dto's id names it.
    mgr.ParseData(*Reply("3", Me(), "", 2));
    EXPECT_EQ(Ids(Me()), (std::vector<int>{3, 1})) << "gone though the reply lists it no more";
    // The board has to be emptied before the reply's messages are merged, or message 8 would be
    // lost as well.
    mgr.ParseData(*Reply("4", Me(), Message(8, "after")));
    EXPECT_EQ(Ids(Me()), std::vector<int>{8}) << "emptied, then what the reply brings";
    EXPECT_EQ(Ids(10002), std::vector<int>{7});
}

TEST_F(Boards, ABoardIsAskedForAgainByTheMinutesOfTheHour) {
    MsgBoradMgr& mgr = MsgBoradMgr::i();
    EXPECT_TRUE(mgr.NeedUpdateUI(Me())) << "never filled";
    // Only the minutes within the hour count, not the whole time passed: 63 minutes are 1 h 3 min,
    // read as 3, so the board is not asked for, while 66 read as 6 and it is.
    const std::pair<int, bool> cases[] = {{2, false}, {7, true}, {63, false}, {66, true}};
    for (const auto& [minutes, asks] : cases) {
        mgr.GetRecord(Me()).lastFreshTime = DateTime::Now().AddMinutes(-minutes);
        EXPECT_EQ(mgr.NeedUpdateUI(Me()), asks) << minutes;
    }
}

TEST_F(Boards, AGuardRobotKeepsStrangersMessagesOut) {
    UserData owner;
    owner.guardRobotType = GuardRobotType::Prevent_Stranger_Forbit_LevMsg;
    // The robot's end is measured against the server's time, not the machine's clock.
    owner.guardRobotEndTime = BaseData::nowServerDateTime.AddHours(1);
    EXPECT_TRUE(ForbidsMessagesFrom(owner, false));
    EXPECT_FALSE(ForbidsMessagesFrom(owner, true)) << "a friend";
    owner.guardRobotType = GuardRobotType::Prevent_Stranger_Pick_Coin;
    EXPECT_FALSE(ForbidsMessagesFrom(owner, false)) << "it lets messages in";
    owner.guardRobotType = GuardRobotType::ALL;
    owner.guardRobotEndTime = BaseData::nowServerDateTime.AddHours(-1);
    EXPECT_FALSE(ForbidsMessagesFrom(owner, false)) << "its time is up";
}

TEST_F(Boards, TheStandInKeepsBoardsAsTheirOwnersAndRobotsWant) {
    driver.Run("visit 10002");
    driver.Run("sandbox as 10002 guard robot 5");
    // Sent through the logic directly and not through the window, so it is the server's refusal
    // that is tested here.
    Ptr<MsgBoradDto> refused = Send(&MsgBoradLogic::LeaveMsg, 0, "hi");
    EXPECT_TRUE(refused->IsFail());
    GetLogic<FrdLogic>().AddFrd(10002);  // a resident agrees at once
    driver.Run("until requests 1 frd 2");
    // The line above sees only that the request went out; this second gives its answer time to
    // arrive before the player writes as a friend.
    driver.Wait(1);
    Ptr<MsgBoradDto> left = Send(&MsgBoradLogic::LeaveMsg, 0, "hi");
    ASSERT_TRUE(left->IsSuccess());
    // Refers to the record's own list, so the deletion below takes its id from the board as it
    // stands.
    const std::vector<Ptr<MsgBoradData>>& board = MsgBoradMgr::i().GetRecord(10002).datas;
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(board.front()->Content(), "Robin: hi");
    // Both attempts were sent, the refused one too, hence 2. The content aGk= is "hi" in Base64.
    driver.Run("expect requests 2 msg_board 2 t_user_id=10002 content=aGk=");

    EXPECT_TRUE(Send(&MsgBoradLogic::DelMsg, board.front()->id)->IsFail()) << "not the player's board";
    // This request also carries the visited player's id, yet it succeeds and leaves that player's
    // board alone.
    EXPECT_TRUE(Send(&MsgBoradLogic::ClearMsg)->IsSuccess());
    EXPECT_FALSE(MsgBoradMgr::i().GetRecord(10002).datas.empty()) << "clearing clears one's own";
}

/// The window on the board, as the house's board opens it.
class BoardWindow : public Boards {
protected:
    void OpenBoard() {
        // Clears the requests noted so far, so the count below finds the window's own fetch and
        // not an earlier one.
        driver.Run("forget");
        NewsAndBoradUI::OpenUI(NewsAndBoradUIOpenType::MsgBorad);
        driver.Run("until requests 1 msg_board 1");
    }
};

TEST_F(BoardWindow, AtHomeMessagesAreDeletedAndTheBoardCleared) {
    // Another player writes "hello", given in Base64, before the window opens, so that the first
    // fetch already brings it.
    driver.Run("sandbox as 10001 send msg_board 2 t_user_id=" + std::to_string(Me()) + " content=aGVsbG8=");
    OpenBoard();
    driver.Run("until visible \"NewsAndBoradUI/=Maple: hello\"");
    driver.Run("expect visible NewsAndBoradUI/btnClear");
    driver.Run("tap \"NewsAndBoradUI/=Maple: hello\"");
    driver.Run("expect visible NewsAndBoradUI/btnDel");
    driver.Run("expect visible NewsAndBoradUI/btnReply");
    driver.Run("tap NewsAndBoradUI/btnDel");
    driver.Run("until requests 1 msg_board 3");
    driver.Run("until no visible \"NewsAndBoradUI/=Maple: hello\"");
    driver.Run("tap NewsAndBoradUI/btnClear");
    // Clearing asks for confirmation first, so the test waits for its request only after the tap
    // on OK.
    driver.Run("until visible TipUI");
    driver.Run("expect text TipUI @CLEAR_MSG_BORAD_HINT");
    driver.Run("tap TipUI/btnOK");
    driver.Run("until requests 1 msg_board 4");
    driver.Run("until count NewsAndBoradUI/MsgBoradItem 0");
}

TEST_F(BoardWindow, AStrangerIsKeptOutByTheGuardRobotButAFriendWrites) {
    // Set before the visit, so that the robot is already in place when the player arrives at the
    // house.
    driver.Run("sandbox as 10002 guard robot 5");
    driver.Run("visit 10002");
    OpenBoard();
    driver.Run("expect hidden NewsAndBoradUI/btnClear");
    driver.Run("tap NewsAndBoradUI/btnLeaveMsg");
    driver.Run("until visible TipUI");
    driver.Run("expect text TipUI @TIPS_FOR_CANNOT_LEAVE_MSG");
    driver.Run("tap TipUI/btnOK");
    // The window turns the stranger away by itself, without asking the server.
    driver.Run("expect requests 0 msg_board 2");

    GetLogic<FrdLogic>().AddFrd(10002);  // agreed at once, and told by the next poll
    // The friendship has to reach the client's own list before the window will let the message
    // through, so the wait is long enough for a poll.
    driver.WaitUntil([] { return FrdMgr::i().ContainsFrd(10002); }, 90);
    // The tip that now appears has to be closed before the window's button is tapped again.
    driver.Run("until visible TipUI");
    driver.Run("tap TipUI/btnOK");
    driver.Run("tap NewsAndBoradUI/btnLeaveMsg");
    driver.Run("until visible InputDialogUI");
    driver.Run("fill InputDialogUI/input hi");
    driver.Run("tap InputDialogUI/btnPublish");
    driver.Run("until requests 1 msg_board 2 t_user_id=10002 content=aGk=");
    driver.Run("until visible \"NewsAndBoradUI/=Robin: hi\"");
    driver.Run("tap \"NewsAndBoradUI/=Robin: hi\"");
    // On another's board even the player's own message offers neither deletion nor reply.
    driver.Run("expect hidden NewsAndBoradUI/btnDel");
    driver.Run("expect hidden NewsAndBoradUI/btnReply");
}

TEST_F(BoardWindow, ALateBoardReplyLeavesTheNewsAlone) {
    // Has to come before the window opens, so that the board's reply is the one held back while
    // the tab changes.
    driver.Run("sandbox delay 5");
    OpenBoard();
    driver.Run("tap NewsAndBoradUI/tabNews");
    driver.Run("until requests 1 msg 1");
    // Eight seconds outlast the delay of five, so the late board reply has come in by the time the
    // window is examined.
    driver.Wait(8);
    const Ref<NewsAndBoradUI> window = NewsAndBoradUI::i();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->CurType(), "1");
    // The list must still match the news record; a board reply drawn into it would change its
    // length.
    EXPECT_EQ(window->uiWrapContentNews->ItemList().size(), FreshNewsMgr::i().GetRecord(-1).datas.size());
    driver.Run("expect visible NewsAndBoradUI/goNews");
    driver.Run("expect hidden NewsAndBoradUI/goMsgBorad");
}

}  // namespace
}  // namespace tamsel
