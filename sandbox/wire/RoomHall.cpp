#include "sandbox/wire/RoomHall.h"

#include "engine/net/RoomFrames.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/core/Backend.h"
#include "sandbox/wire/Tap.h"

namespace sandbox {
namespace {

/// Four missed pings.
constexpr double IdleSeconds = 125;
constexpr int MaxCapacity = 200;
constexpr std::size_t MaxRoomName = 64;

enum ErrorCode { NoUser = 1, BadLogin = 3, NoRoom = 20, BadRoomPassword = 21, RoomFull = 22, NameTaken = 23 };

std::string Frame(const char* operation, Json message = Json::object()) {
    message["op"] = operation;
    return engine::EncodeRoomFrame(message);
}

std::string ErrorFrame(const char* operation, ErrorCode code) {
    return Frame(operation, {{"errorCode", static_cast<int>(code)}});
}

std::string ExtensionFrame(const std::string& module, const Json& params) {
    return Frame("extension", {{"cmd", module}, {"params", params}});
}

/// Follows whatever else a message led to, so that the client knows when it has it all.
std::string DoneFrame() {
    return Frame("done");
}

Json Describe(int userId) {
    return {{"id", userId}, {"name", std::to_string(userId)}};
}

const Json& ParamsOf(const Json& message) {
    static const Json None = Json::object();
    const auto found = message.find("params");
    return found != message.end() && found->is_object() ? *found : None;
}

}  // namespace

RoomHall::RoomHall(Backend& backend, Tap& tap, std::function<double()> clock)
    : backend(backend), tap(tap), clock(std::move(clock)) {}

void RoomHall::Arrive(const GuestPtr& guest) {
    guest->lastHeard = clock();
    guests.push_back(guest);
}

void RoomHall::Hear(const GuestPtr& guest, const Json& message) {
    if (std::ranges::find(guests, guest) == guests.end()) return;
    guest->lastHeard = clock();
    const std::string operation = Text(message, "op");
    if (operation == "login")
        LogIn(guest, message);
    else if (guest->userId == 0)
        return Dismiss(guest, "kick");
    else if (operation == "extension")
        return Extend(guest, message);
    else if (operation == "create")
        Create(*guest, message);
    else if (operation == "join")
        Join(*guest, message);
    else if (operation == "leave")
        Leave(*guest);
    else
        return Dismiss(guest, "kick");
    guest->Send(DoneFrame());
}

void RoomHall::Depart(const GuestPtr& guest) {
    std::erase(guests, guest);
    Leave(*guest);
}

void RoomHall::LogIn(const GuestPtr& guest, const Json& message) {
    const int userId = Int(ParamsOf(message), "user_id");
    const std::string loginRand = Text(ParamsOf(message), "login_rand");
    std::optional<ErrorCode> error;
    backend.Run(0, {}, [&](Request& world) {
        const auto user = world.FindUser(userId);
        if (!user || !IsLoggedIn(*user, loginRand)) error = user ? BadLogin : NoUser;
    });
    if (error) return guest->Send(ErrorFrame("login_error", *error));

    if (const GuestPtr earlier = FindGuest(userId); earlier && earlier != guest) Dismiss(earlier, "kick");
    Leave(*guest);
    guest->userId = userId;
    guest->loginRand = loginRand;
    guest->Send(Frame("login", {{"user", Describe(userId)}, {"zone", Text(message, "zone").substr(0, MaxRoomName)}}));
}

std::optional<RoomHall::RoomRules> RoomHall::FindRoom(const std::string& name) {
    if (const auto created = createdRooms.find(name); created != createdRooms.end()) return created->second;
    std::optional<RoomRules> rules;
    backend.Run(0, {}, [&](Request& world) {
        const Row* parks = world.FindTable("xml/lan/cn/parkLobbyHouseCfg");
        if (const Row* park = parks ? parks->Find("room_id", name) : nullptr)
            rules = {.capacity = std::max(park->Int("max_players"), park->Int("max_players_vip"))};
    });
    return rules;
}

void RoomHall::Create(Guest& guest, const Json& message) {
    const std::string name = Text(message, "room");
    if (name.empty() || name.size() > MaxRoomName) return guest.Send(ErrorFrame("join_error", NoRoom));
    if (FindRoom(name)) return guest.Send(ErrorFrame("join_error", NameTaken));
    createdRooms[name] = {Text(message, "password"), std::clamp(Int(message, "maxUsers"), 1, MaxCapacity)};
    Join(guest, message);
}

void RoomHall::Join(Guest& guest, const Json& message) {
    const std::string name = Text(message, "room");
    const auto rules = FindRoom(name);
    if (!rules) return guest.Send(ErrorFrame("join_error", NoRoom));
    if (rules->password != Text(message, "password")) return guest.Send(ErrorFrame("join_error", BadRoomPassword));
    if (guest.room != name) {
        if (std::ssize(backend.RoomMembers(name)) >= rules->capacity)
            return guest.Send(ErrorFrame("join_error", RoomFull));
        if (const int refused = backend.Admit(name, guest.userId))
            return guest.Send(ErrorFrame("join_error", static_cast<ErrorCode>(refused)));
        Leave(guest);
        guest.room = name;
        backend.EnterRoom(name, guest.userId);
    }
    guest.Send(Frame("join", {{"room", name}}));
}

void RoomHall::Leave(Guest& guest) {
    if (guest.room.empty()) return;
    const std::string room = std::exchange(guest.room, {});
    const std::vector<int> members = backend.RoomMembers(room);
    backend.LeaveRoom(room, guest.userId);
    if (members.size() == 1) createdRooms.erase(room);
    for (int member : members)
        if (const GuestPtr told = FindGuest(member))
            told->Send(Frame("exit", {{"room", room}, {"user", Describe(guest.userId)}}));
    DeliverPushes();
}

void RoomHall::Extend(const GuestPtr& guest, const Json& message) {
    const Json& params = ParamsOf(message);
    Incoming incoming{.room = guest->room};
    incoming.module = Text(message, "cmd");
    incoming.command = Text(params, "cmd");
    incoming.form = WireForm::Socket;
    for (const auto& [name, value] : params.items()) incoming.fields.emplace_back(name, Text(params, name));
    // Checked with every request, since a login over HTTP ends this one.
    incoming.cookies = {{"cookie_user_id", std::to_string(guest->userId)}, {"cookie_login_rand", guest->loginRand}};

    using enum Fault::Kind;
    const std::optional<Fault> fault = tap.Receive(incoming);
    const auto is = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
    Json reply = Respond(incoming, params, fault);
    if (is(Mangle)) tap.Mangle(reply);
    DeliverPushes();
    const std::string frame = is(Drop) ? "" : ExtensionFrame(incoming.module, reply);
    if (is(Delay)) {
        tap.Hold(fault->seconds, {[=] { guest->Send(frame + DoneFrame()); }, [=] { return guest->IsOpen(); }});
    } else if (is(Garble) || is(CutOff)) {
        guest->Send(is(Garble) ? std::string(frame.size(), '\xc1') : frame.substr(0, frame.size() / 2));
        Depart(guest);
        guest->Close();
    } else {
        guest->Send(frame + DoneFrame());
    }
}

Json RoomHall::Respond(const Incoming& incoming, const Json& params, const std::optional<Fault>& fault) {
    using enum Fault::Kind;
    const auto is = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
    if (is(Gateway)) backend.Answer(incoming);
    Json reply = is(Fail)                                  ? backend.Decline(incoming, 1, fault->code)
                 : is(Answer) || is(Status) || is(Gateway) ? backend.Decline(incoming, fault->code, 0)
                                                           : backend.Answer(incoming);
    if (!incoming.command.empty() && !reply.contains("cmd")) reply["cmd"] = incoming.command;
    if (params.contains("req_id")) reply["req_id"] = Long(params, "req_id");
    return reply;
}

void RoomHall::Queue(std::vector<Push> more) {
    const std::lock_guard lock(pushesMutex);
    queued += static_cast<int>(more.size());
    pushes.insert(pushes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void RoomHall::DeliverPushes() {
    std::vector<Push> due;
    {
        const std::lock_guard lock(pushesMutex);
        due.swap(pushes);
    }
    for (const Push& push : due)
        if (const GuestPtr guest = FindGuest(push.userId)) guest->Send(ExtensionFrame(push.module, push.params));
    queued -= static_cast<int>(due.size());
}

void RoomHall::Dismiss(const GuestPtr& guest, const std::string& reason) {
    Depart(guest);
    guest->Send(Frame("bye", {{"reason", reason}}));
    guest->Close();
}

void RoomHall::DismissIdle() {
    for (const GuestPtr& guest : std::vector(guests))
        if (clock() - guest->lastHeard > IdleSeconds) Dismiss(guest, "idle");
}

void RoomHall::DismissAll(const std::string& reason) {
    for (const GuestPtr& guest : std::vector(guests)) Dismiss(guest, reason);
}

RoomHall::GuestPtr RoomHall::FindGuest(int userId) const {
    const auto found = std::ranges::find_if(guests, [&](const GuestPtr& guest) { return guest->userId == userId; });
    return userId == 0 || found == guests.end() ? nullptr : *found;
}

}  // namespace sandbox
