/*
 * Carries a message in two halves and keeps the send half ready for several transports. `Add`
 * takes each outgoing field and writes it to the send table and to the carriers: the form, the
 * text dictionary and the room object. Decoded JSON or room objects fill the received half, and
 * `SetRecdToSend` passes its table through `Add` when it must travel again. The `ParseSendJosn`
 * pair writes the send half directly and so bypasses the carriers.
 */
#include "common/JSONObject.h"

#include "common/DebugTool.h"
#include "common/Json.h"
#include "common/RSObject2JSON.h"

namespace tamsel {
namespace {

std::string FieldText(const Value& value) {
    if (const bool* flag = value.If<bool>()) return *flag ? "1" : "0";
    return value.ToString();
}

engine::RoomArray ToRoomArray(const JsonList& list) {
    engine::RoomArray array;
    // Elements of other types are left out. `Json::Decode` gives numbers as texts, so a decoded
    // [1, true, "a"] arrives as the texts "1" and "a".
    for (const Value& element : list) {
        if (const auto* number = element.If<int>()) array.emplace_back(*number);
        if (const auto* text = element.If<std::string>()) array.emplace_back(*text);
    }
    return array;
}

JsonTable TableIn(const Value& value) {
    return value.If<JsonTable>() ? *value.If<JsonTable>() : nullptr;
}

}  // namespace

JSONObject::JSONObject(bool newWF) {
    Init(newWF);
}

void JSONObject::Init(bool newWF) {
    // Without a form, `Add` skips that carrier, `WForm` gives null and `PostData` an empty text.
    if (newWF) wForm.emplace();
    sendData = JsonTable();
    recdData = JsonTable();
    paramDict = JsonTable();
    rsSendObj = engine::New<engine::RoomObject>();
    isArray = false;
}

engine::Ptr<JSONObject> JSONObject::Parse(std::string_view json, bool newWF) {
    auto object = engine::New<JSONObject>(newWF);
    object->ParseRecdJosn(json);
    return object;
}

engine::Ptr<JSONObject> JSONObject::ParseSend(std::string_view json, bool newWF) {
    auto object = Parse(json, newWF);
    // Only table entries are copied, so a JSON array stays in the received list alone.
    object->SetRecdToSend();
    return object;
}

JSONObject& JSONObject::Add(std::string_view key, Value val) {
    const std::string field(key);
    // Carriers get the text, the send table the typed value: a flag `true` travels as "1" but
    // still reads as a flag from `Sent`.
    const std::string text = FieldText(val);
    if (wForm) wForm->AddField(field, text);
    paramDict.Set(key, text);
    if (const auto* list = val.If<JsonList>())
        rsSendObj->Put(field, ToRoomArray(*list));
    else
        rsSendObj->Put(field, text);
    // Moved last, because `list` points into `val`.
    sendData.Set(key, std::move(val));
    return *this;
}

JSONObject& JSONObject::Add(std::string_view key, Bytes bytes, std::string name, std::string mime) {
    const std::string field(key);
    if (mime.empty()) mime = "application/octet-stream";
    if (wForm) wForm->AddFile(field, std::string(text::AsText(bytes)), std::move(name), std::move(mime));
    // The text dictionary is passed over here, which is why `ParamDict` has no files.
    rsSendObj->Put(field, bytes);
    sendData.Set(key, std::move(bytes));
    return *this;
}

void JSONObject::SetRecdToSend() {
    // Goes through `Add` rather than copying the table, so that the carriers get the fields too.
    for (const auto& [key, value] : recdData.Entries()) Add(key, value);
}

void JSONObject::SetSendToRecd() {
    for (const auto& [key, value] : sendData.Entries()) recdData.Set(key, value);
}

void JSONObject::Clear() {
    sendData.Clear();
    recdData.Clear();
}

void JSONObject::GC() {
    sendData = recdData = paramDict = nullptr;
    recdList = nullptr;
    wForm.reset();
}

JSONObject& JSONObject::ParseRecdJosn(std::string_view json) {
    const Value value = Json::Decode(json);
    // The text `null` decodes to the same empty value as broken JSON, so it also ends up in
    // `recdStr`. The table, the list and `isArray` then stay as they were.
    if (value.IsNull()) {
        recdStr = json;
        return *this;
    }
    isArray = value.If<JsonList>() != nullptr;
    if (isArray)
        recdList = value.As<JsonList>();
    else
        recdData = TableIn(value);
    return *this;
}

JSONObject& JSONObject::ParseRecdJosn(const engine::RoomObject& rsObj) {
    // A new table, so no key of an earlier reply survives; the send counterpart adds to the table
    // it has.
    recdData = JsonTable();
    RSObject2JSON::ToHashTable(recdData, rsObj);
    return *this;
}

void JSONObject::TakeRecd(JSONObject& decoded) {
    // An absent table becomes an empty one. The text is moved out, so `decoded` should not be read
    // for it afterwards.
    recdData = decoded.recdData ? decoded.recdData : JsonTable();
    recdList = decoded.recdList;
    recdStr = std::move(decoded.recdStr);
    isArray = decoded.isArray;
}

JSONObject* JSONObject::ParseSendJosn(std::string_view json) {
    const Value value = Json::Decode(json);
    // Tested before any member is written, so a failed call leaves the object as it was.
    if (value.IsNull()) return nullptr;
    isArray = value.If<JsonList>() != nullptr;
    if (isArray)
        sendList = value.As<JsonList>();
    else
        sendData = TableIn(value);
    return this;
}

JSONObject& JSONObject::ParseSendJosn(const engine::RoomObject& rsObj) {
    RSObject2JSON::ToHashTable(sendData, rsObj);
    return *this;
}

std::vector<std::pair<std::string, std::string>> JSONObject::ParamDict() const {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& [key, value] : paramDict.Entries()) fields.emplace_back(key, value.Text());
    return fields;
}

std::string JSONObject::ToString(const Value& value) {
    return Json::Encode(value);
}

std::string JSONObject::ToString() const {
    // Outside debug neither half is encoded, so logging a message costs little and cannot throw
    // for nesting.
    return DebugTool::IsDebug() ? "SendDataJosn:" + SendDataJosn() + ", RecdDataJosn:" + RecdDataJosn() : "";
}

}  // namespace tamsel
