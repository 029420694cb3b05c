// The one message type of the client: a request, its reply, a native call or a cache file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Value.h"
#include "engine/core/Ptr.h"
#include "engine/net/WebForm.h"

namespace engine {
class RoomObject;
}

namespace tamsel {

/// The send half is filled by `Add`, which writes the send table and the carrier of every transport at once.
/// The received half is filled by the network layer. It is shared as a `Ptr<JSONObject>`.
///
///     json.Add("count", 3);                       // sending
///     gold = json.Recd().Int("gold");             // reading; the same as GetRecd<int>("gold")
class JSONObject {
public:
    explicit JSONObject(bool newWF = true);
    JSONObject(const JSONObject&) = delete;
    JSONObject& operator=(const JSONObject&) = delete;

    /// Starts both tables and the carriers afresh; the form only if `newWF`.
    void Init(bool newWF = true);

    /// A new object with `json` in its received half.
    static engine::Ptr<JSONObject> Parse(std::string_view json, bool newWF = true);
    /// A new object with `json` in both halves.
    static engine::Ptr<JSONObject> ParseSend(std::string_view json, bool newWF);
    static engine::Ptr<JSONObject> ParseSendAndRec(std::string_view json) { return ParseSend(json, true); }

    /// A flag travels as "1" or "0". Only the room server gets the elements of a list: its integers and texts.
    JSONObject& Add(std::string_view key, Value val);
    /// Adds a file, which makes the form multipart.
    JSONObject& Add(std::string_view key, Bytes bytes, std::string name = {}, std::string mime = {});
    /// For bookkeeping that must not travel.
    void JustAdd(std::string_view key, Value val) { sendData.Set(key, std::move(val)); }
    /// Removes the key from the send table. The carriers keep it.
    void Del(std::string_view key) { sendData.Remove(key); }
    void AddRecv(std::string_view key, Value val) { recdData.Set(key, std::move(val)); }

    void SetRecdToSend();
    void SetSendToRecd();
    void HashTableToForm(const JsonTable&) { SetSendToRecd(); }

    /// Empties both tables. The carriers keep their fields.
    void Clear();
    /// Lets go of everything; from then on both halves read as absent.
    void GC();

    /// An object becomes the received table, an array the received list, and what is not JSON stays in `recdStr`.
    JSONObject& ParseRecdJosn(std::string_view json);
    JSONObject& ParseRecdJosn(const engine::RoomObject& rsObj);
    /// Takes over the received half of an object that was decoded elsewhere.
    void TakeRecd(JSONObject& decoded);
    /// Replaces the send table or list, but no carrier. Returns null, and changes nothing, if `json` is not JSON.
    JSONObject* ParseSendJosn(std::string_view json);
    /// Adds to the send table, but to no carrier.
    JSONObject& ParseSendJosn(const engine::RoomObject& rsObj);

    const JsonTable& Recd() const { return recdData; }
    const JsonTable& Sent() const { return sendData; }

    template <class T>
    T GetRecd(std::string_view key, T dftVal = Value::Zero<T>()) const {
        return recdData.Get<T>(key, std::move(dftVal));
    }
    template <class T>
    T GetSend(std::string_view key, T dftVal = Value::Zero<T>()) const {
        return sendData.Get<T>(key, std::move(dftVal));
    }
    std::string GetRecdBase64Decode(std::string_view key) const { return recdData.Base64Text(key); }
    Value operator[](std::string_view key) const { return recdData[key]; }
    Value GetSendData(std::string_view key) const { return sendData[key]; }

    bool RecdHasKey(std::string_view key) const { return recdData.Has(key); }
    bool SendHasKey(std::string_view key) const { return sendData.Has(key); }
    bool RecdHasVal(const Value& val) const { return recdData.HasValue(val); }
    bool SendHasVal(const Value& val) const { return sendData.HasValue(val); }

    /// Whether the text decoded last was an array.
    bool IsArray() const { return isArray; }

    /// The carrier of HTTP posts, or null.
    const engine::WebForm* WForm() const { return wForm ? &*wForm : nullptr; }
    std::string PostData() const { return wForm ? wForm->Body() : std::string(); }
    /// The carrier of query strings and background posts: the text of every field but the files.
    std::vector<std::pair<std::string, std::string>> ParamDict() const;
    /// The carrier of room-server requests.
    const engine::RoomObject& RsSendObj() const { return *rsSendObj; }

    std::string SendDataJosn() const { return ToString(sendData); }
    std::string RecdDataJosn() const { return ToString(recdData); }
    std::string ToFileString() const { return SendDataJosn(); }
    static std::string ToString(const Value& value);
    /// Both halves, for the log. Empty unless this is a debug build.
    std::string ToString() const;

    JsonTable sendData;
    JsonTable recdData;  ///< Absent after a reply that was a bare number or string.
    JsonList sendList = nullptr;
    JsonList recdList = nullptr;
    std::string recdStr;
    engine::Ptr<engine::RoomObject> rsRecObj;  ///< The room-server object that the reply came in.

private:
    std::optional<engine::WebForm> wForm;
    JsonTable paramDict;
    engine::Ptr<engine::RoomObject> rsSendObj;
    bool isArray = false;
};

}  // namespace tamsel

template <>
struct fmt::formatter<tamsel::JSONObject> : fmt::formatter<fmt::string_view> {
    auto format(const tamsel::JSONObject& json, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(json.ToString(), context);
    }
};
