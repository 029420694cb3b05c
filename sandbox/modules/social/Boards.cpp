// "msg_board": the message board of each house, the newest 200 messages. A stranger cannot write on the board of a
// house whose guard robot keeps messages out; only the owner deletes or clears. The residents greet each other, and
// a new neighbour, on their boards. Every house has a board on its living-room wall from the first day.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr std::size_t MessagesKept = 200;
constexpr int MessageCharacters = 100;  // the game allows 50, or 100 in English
constexpr int KeptOut = 1;              // the owner's guard robot forbids it
constexpr char Board[] = "msg_board";

/// The robot's services that keep messages out: 4 and above.
constexpr int ForbidsMessages = 4;

constexpr char FirstBoard[] = "42100101";
constexpr int Lobby = 1;
/// The boards that every house has are numbered apart, so that the numbers of the bags' other things stay as they were.
constexpr int FirstBoardNumber = 900'000'000;

/// Hangs the first board in a house that has none, a house from a data folder older than the boards too.
void HangBoard(User user) {
    for (const auto& [key, entry] : Entries(user))
        if (KindOf(Text(entry, "item_id")) == ItemKind::MessageBoard) return;
    World& world = user.world;
    Json& board = Receive(user, {{"item_id", FirstBoard},
                                 {"num", 1},
                                 {"bind", 1},
                                 {"expire", FreshExpiry(world, Prototype(world, FirstBoard))},
                                 {"ttl_money", 0},
                                 {"idx", world.NextId("board", FirstBoardNumber)}});
    board["location"] = Lobby;
}

Json Message(User writer, int id, const std::string& word, const std::string& date) {
    const Json& data = writer.Data();
    return {{"id", id},
            {"gmt_create", date},
            {"content", ToBase64(word)},
            {"user_id", writer.id},
            {"nick_name", Text(data, "nick_name")},
            {"user_level", writer.Level()},
            {"user_gender", Int(data, "user_gender")},
            {"head_img", Text(data, "head_img")},
            {"head_img_ver", Int(data, "head_img_ver")}};
}

void Leave(User owner, User writer, const std::string& word) {
    World& world = owner.world;
    const int id = world.NextId("msg_board");
    Json& board = owner.Doc(Board);
    board[std::to_string(id)] = Message(writer, id, word, world.Date());
    while (board.size() > MessagesKept) board.erase(board.begin());  // ids ascend: the oldest go first
}

/// The board of `owner` above `above`, as every reply carries it.
void SendBoard(Request& r, User owner, int above) {
    Json messages = Json::object();
    int maxId = above;
    for (auto& [key, message] : owner.Doc(Board).items()) {
        const int id = Int(message, "id");
        if (id <= above) continue;
        messages[key] = message;
        maxId = std::max(maxId, id);
    }
    r.reply["msg_board_data"] = {{"user_id", owner.id}, {"max_id", maxId}, {"msg_board_data_json", messages}};
}

void Get(Request& r) {
    SendBoard(r, r.UserIn("t_user_id"), r.IntOr("max_id"));
}

void Write(Request& r) {
    const User owner = r.UserIn("t_user_id");
    const std::string word = r.Typed("content", MessageCharacters);
    Require(!RobotKeepsOut(owner, r.CallerId()), KeptOut);
    Leave(owner, r.Me(), word);
    SendBoard(r, owner, r.IntOr("max_id"));
}

void Delete(Request& r) {
    Json& board = r.Me().Doc(Board);
    Require(board.erase(std::to_string(r.Int("id"))) == 1, NoRecord);
    SendBoard(r, r.Me(), r.IntOr("max_id"));
}

void Clear(Request& r) {
    r.Me().Doc(Board) = Json::object();
    SendBoard(r, r.Me(), 0);
}

struct Greeting {
    int from;
    const char* english;
    const char* chinese;
};

constexpr Greeting Greetings[] = {
    {10001, "Your garden looks lovely this morning!", "你家院子今天早上真好看！"},
    {10004, "Our dogs should race some day.", "改天让我们的狗狗比赛一场吧。"},
    {10003, "Thanks for the visit, come again soon.", "谢谢来玩，有空常来。"},
};

}  // namespace

bool RobotKeepsOut(User owner, int senderId) {
    if (senderId == owner.id || AreFriends(owner, senderId)) return false;
    const Json& robot = owner.Extras()["defend_robot"];
    if (!robot.is_object() || Int(robot, "type") < ForbidsMessages) return false;
    const std::string expire = Text(robot, "expire");
    return !expire.empty() && ParseDate(expire) >= owner.world.Now();
}

void AddBoards(Registry& add) {
    add.Command("msg_board", 1, Get);
    add.Command("msg_board", 2, Write);
    add.Command("msg_board", 3, Delete);
    add.Command("msg_board", 4, Clear);
    add.onResident += [](User resident, int number) {
        const Greeting& greeting = Greetings[number % std::size(Greetings)];
        if (greeting.from == resident.id) return;
        Leave(resident, resident.world.GetUser(greeting.from),
              resident.world.Worded(greeting.english, greeting.chinese));
    };
    add.onNewAccount += HangBoard;
    add.onStart += [](World& world) {
        for (const User& user : world.Users()) HangBoard(user);
    };
    add.onNewAccount += [](User user) {
        if (user.IsResident()) return;
        const std::optional<User> maple = user.world.FindUser(10001);
        if (maple) Leave(user, *maple, user.world.Worded("Welcome to the street, neighbour!", "欢迎搬来，邻居！"));
    };
    add.Control("guard robot", "type [hours]", [](Request& r) {
        r.Me().Extras()["defend_robot"] = {{"type", r.Int("type", 0, 7)},
                                           {"expire", r.Date(r.IntOr("hours", 24) * Hour)}};
    });
}

}  // namespace sandbox
