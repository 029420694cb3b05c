// "chat" in the room server: a line, a face or a voice message goes once to everybody in the room, the sender
// included, under the sender's id as the connection proves it. The bubble style of the caller's chat lines is kept
// within what the caller's VIP level allows. "file size" tells how long a stored file is.
#include "sandbox/Module.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr int VipTooLow = 1;

constexpr const char* VoiceKeys[] = {"record_id",  "record_data_len",    "record_send_count",    "record_data_idx",
                                     "record_cnt", "record_data_length", "record_clip_duration", "record_file"};

/// The reply takes the message to the sender; the others hear it as a push.
void Relay(Request& r, Json data) {
    data["user_id"] = r.CallerId();
    r.reply["chat_data"] = std::move(data);
    r.EchoToOthers();
}

void Talk(Request& r) {
    Relay(r, {{"chat_content", r.TextOr("chat_content")}});
}

void Face(Request& r) {
    Relay(r, {{"face_id", r.Int("face_id")}});
}

void Voice(Request& r) {
    Json data = Json::object();
    for (const char* key : VoiceKeys) data[key] = r.TextOr(key);
    Relay(r, std::move(data));
}

}  // namespace

void KeepBubbleStyle(Request& r) {
    const int style = r.Int("bubble_type", 1);
    const Row& bubble = r.Table("xml/cfg_bubble").Get("id", style);
    Require(VipLevel(r.Me()) >= bubble.Int("vip"), VipTooLow);
    r.Me().Extras()["bubble_type"] = style;
}

void AddChat(Registry& add) {
    add.RoomCommand("chat", 1, Talk);
    add.RoomCommand("chat", 2, Face);
    add.RoomCommand("chat", 3, Voice);
    add.Control("file size", "path", [](Request& r) {
        const auto file = r.LoadFile(r.Text("path"));
        Require(file.has_value(), NoRecord);
        r.reply["size"] = file->size();
    });
}

}  // namespace sandbox
