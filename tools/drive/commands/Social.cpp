// The friend panel as entering the street opens it, and a room with its chat window, where the driver does what the
// room's scene will: it sends the player's lines, faces and voice messages, and shows the lines that arrive.
#include "social/Social.h"
#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/room/SmartProtocol.h"
#include "client/room/SocketClientManager.h"
#include "common/CommonUtils.h"
#include "engine/scene/Routine.h"
#include "game/start/CallFunctions.h"
#include "tools/drive/Commands.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace drive {
namespace {

using namespace tamsel;

/// The sender's record, asked for first when the game has none.
Routine WithSender(int userId, std::function<void(const UserData&)> show) {
    if (!UserMgr::i().HasUserData(userId)) GetLogic<UserLogic>().GetUserInfo(userId, true);
    co_await Until([userId] { return UserMgr::i().HasUserData(userId); });
    if (const Ptr<UserData> sender = UserMgr::i().GetUserData(userId)) show(*sender);
}

void Show(const ChatDto& dto, std::function<void(ChatUI&, const UserData&)> add) {
    GameBridge::tsClient->StartRoutine(WithSender(dto.userId, [add = std::move(add)](const UserData& sender) {
        if (const Ref<ChatUI> chat = ChatUI::i()) add(*chat, sender);
    }));
}

void StandInForTheRoom(ChatUI& chat) {
    chat.SayText.Add(&chat, [](const std::string& userId, const std::string& text) {
        const auto dto = GetDto<ChatDto>();
        dto->userId = CommonUtils::ParseInt(userId);
        dto->txt = text;
        GetLogic<ChatLogic>().Chat(dto);
    });
    chat.SayRecord.Add(&chat, [](const std::string& userId, const VoiceChunks& chunks, float seconds) {
        const auto dto = GetDto<ChatDto>();
        dto->userId = CommonUtils::ParseInt(userId);
        dto->recordList = chunks;  // the recorder's own list is emptied by its next recording
        dto->recordClipLen = seconds;
        GetLogic<ChatLogic>().Record(dto);
    });
    ChatUI::UseFace.Connect([](const std::string& userId, const FaceData& face) {
        const auto dto = GetDto<ChatDto>();
        dto->userId = CommonUtils::ParseInt(userId);
        dto->faceId = face.id;
        GetLogic<ChatLogic>().UseFace(dto);
    });
    ChatAction::ChatArrived.Connect([](ChatDto& dto) {
        Show(dto, [text = dto.txt](ChatUI& chat, const UserData& sender) { chat.AddText(sender, text, true); });
    });
    ChatAction::RecordArrived.Connect([](ChatDto& dto) {
        const Ptr<engine::AudioClip> clip = ChatAction::MakeClip(dto.data, dto.file);
        Show(dto, [clip, seconds = dto.recordClipLen](ChatUI& chat, const UserData& sender) {
            chat.AddVoice(sender, clip, seconds, true);
        });
    });
    ChatAction::FaceArrived.Disconnect();  // a face shows over a dog, which the room's scene has
}

DRIVE_COMMAND(Friends, "friends", "opens the friend panel and asks for its lists, as entering the street does") {
    driver.Start();
    FrdListUI::OpenUI();
    driver.Wait(0.5);
}

/// Logs in to the room server and makes the room, or joins it if it is there; the game then listens as before.
bool EnterRoom(Driver& driver, const std::string& room) {
    TsClient& client = *GameBridge::tsClient;
    SmartLogic& rooms = client.GetLogic<SmartLogic>();
    rooms.smartDto->ip = BaseData::parkIP;
    rooms.smartDto->port = BaseData::parkPort;
    rooms.smartDto->roomId = room;
    bool joined = false, made = false;
    client.AddEventListener<TsEventType::SMART_EVENT>([&](const SmartEventParam& step) {
        switch (step.event) {
            case SmartEvent::EVENT_CONNECT_SUCCESS:
                return rooms.Login("", "", rooms.smartDto->zone,
                                   {{BaseConst::USER_ID, UserMgr::i().strMyUserId()},
                                    {"login_rand", UserMgr::i().loginRand},
                                    {BaseConst::MIEI, TsPlat::GetMIEI()}});
            case SmartEvent::EVENT_LOGIN_SUCCESS: return rooms.JoinRoom();
            case SmartEvent::EVENT_EXIT_ROOM:  // there was no such room
                if (!std::exchange(made, true)) return client.socketManager->CreateRoom(room);
                return;
            case SmartEvent::EVENT_JOIN_ROOM: joined = true; return;
            default: return;
        }
    });
    rooms.QuickEnter();
    driver.WaitUntil([&] { return joined; }, 10);
    CallFunctions::Listen(client);
    return joined;
}
DRIVE_COMMAND(ChatRoom, "chat-room [room]", "joins a room of the room server, or makes it, and opens its chat") {
    driver.Start();
    if (!EnterRoom(driver, args.Word("chat"))) throw Error("the room server did not take the player in");
    const Ref<ChatUI> chat = ChatUI::AddUI();
    StandInForTheRoom(*chat);
    driver.Wait(0.5);
}

}  // namespace
}  // namespace drive
