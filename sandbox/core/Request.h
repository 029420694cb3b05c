// What a command's handler is given: the fields that were sent, the world, and the reply to fill.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Sandbox.h"
#include "sandbox/core/World.h"

namespace sandbox {

/// A request as it came in.
struct Incoming : LoggedRequest {
    std::optional<std::string> upload;  ///< The file that was sent with it.
    std::string room;                   ///< The sender's room, for a room-server request.
};

/// An extension response that goes out once the request has been committed.
struct Push {
    int userId = 0;
    std::string module;
    Json params;
};

class Request : public World {
public:
    Request(Realm& realm, Time clock, int callerId, const Incoming& incoming)
        : World(realm, clock, callerId), incoming(incoming) {}

    /// Gets ret_val "0" unless the handler sets another, which is the way to say no and still keep the changes.
    Json reply = Json::object();

    /// The logged-in caller.
    User Me() { return GetUser(callerId); }
    /// The user whom a field names.
    User UserIn(std::string_view field) { return GetUser(Int(field)); }
    /// For the login commands: makes `user` the caller and returns the new "login_rand".
    int LogIn(User user);
    /// Puts the caller's whole record into the reply. Call it last.
    void SendUserData() { reply["user_data"] = Me().Record(); }
    /// Adds "money_data" although the wallet was not used. What the handler puts there itself is kept.
    void SendMoney() { Me().Wallet(); }

    /// Whether the field was sent and is not empty.
    bool Has(std::string_view field) const { return !TextOr(field).empty(); }
    /// These refuse with BadRequest if the field is missing, malformed or out of range.
    std::string Text(std::string_view field) const;
    int Int(std::string_view field, int low = std::numeric_limits<int>::min(),
            int high = std::numeric_limits<int>::max()) const;
    std::int64_t Long(std::string_view field) const;
    double Number(std::string_view field) const;
    /// A list of numbers; a missing field is an empty one.
    std::vector<int> Ints(std::string_view field, char separator = ',') const;
    /// What a player typed, decoded from Base64. Also refuses a dirty word, with DirtyWord.
    std::string Typed(std::string_view field, int maxCharacters);
    /// These let the field be missing or empty.
    std::string TextOr(std::string_view field, std::string fallback = {}) const;
    int IntOr(std::string_view field, int fallback = 0) const { return Has(field) ? Int(field) : fallback; }

    const Incoming& Sent() const { return incoming; }
    /// Offers the uploaded file for download under "file_path", which must lie within `folder`; returns that path.
    std::string AcceptUpload(const std::string& folder);

    /// The sender's room; refuses outside one.
    const std::string& Room() const;
    /// Who is in it now, in order of arrival.
    std::vector<int> RoomMembers() const;
    /// Pushes `params`, with "cmd" and ret_val "0", to a user if that user is connected to the room server.
    void Tell(int userId, const std::string& module, int command, Json params);
    /// The same to everybody in the room but the caller, who has the reply.
    void TellOthers(const std::string& module, int command, const Json& params);
    /// The same to everybody in a room by its name, but `except`: for controls and ticks, which have no room.
    void TellRoom(const std::string& room, const std::string& module, int command, const Json& params, int except = 0);
    /// Sends the others what the reply holds so far, under the request's own module and command.
    void EchoToOthers() { TellOthers(incoming.module, Int("cmd"), reply); }
    std::vector<Push> TakePushes() { return std::move(pushes); }

private:
    [[noreturn]] static void RefuseField(std::string_view field);

    const Incoming& incoming;
    std::vector<Push> pushes;
};

}  // namespace sandbox
