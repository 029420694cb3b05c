/*
 * Reads a request's fields, throwing a refusal where one does not fit, and does what handlers need
 * beyond that: logging in, taking an upload, queuing pushes. The typed readers build on Text,
 * while Ints builds on TextOr and so accepts a missing field. Tell appends to a queue that
 * TakePushes later empties, and the room methods lead to it through Room and the member list.
 */
#include "sandbox/core/Request.h"

#include <fmt/format.h>

#include "sandbox/core/Accounts.h"

namespace sandbox {
namespace {

constexpr std::size_t MaxUploadBytes = 2 << 20;

bool HasDirtyWord(World& world, const std::string& text) {
    const Row* settings = world.FindTable("xml/lan/cn/cfg");
    if (!settings) return false;
    const auto setting = std::ranges::find(settings->Rows(), "dirty_words", &Row::Name);
    // Words match anywhere in the text, so a listed "cat" also hits "concatenate". Without the
    // table or the setting nothing counts as dirty.
    return setting != settings->end() &&
           std::ranges::any_of(Split(setting->Text("val"), ','),
                               [&](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace

std::optional<std::string> LoggedRequest::Field(std::string_view name) const {
    // A field that was sent twice counts with its last value.
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const auto& f) { return f.first == name; });
    return found == fields.rend() ? std::nullopt : std::optional(found->second);
}

void Request::RefuseField(std::string_view field) {
    RefuseBecause(BadRequest, fmt::format("\"{}\" is missing or not acceptable", field));
}

int Request::LogIn(User user) {
    callerId = user.id;
    // The stamps of a new login start again, and an answer kept under one would answer another spend.
    Json& spends = user.Doc("spends");
    // This must run before the list is reset, since the list names the answers to clear. Where
    // "answered" is absent, the lookup creates a null, over which the loop runs zero times.
    for (const Json& stamp : spends["answered"]) user.Doc("spend_answer", stamp.get<std::int64_t>()).clear();
    spends["answered"] = Json::array();
    spends["charged"] = Json::array();
    return IssueLogin(user);
}

std::string Request::Text(std::string_view field) const {
    const auto value = incoming.Field(field);
    // This tests whether there is a count, not whether it is above zero: a count of 0 passes.
    if (!value || !CountCharacters(*value)) RefuseField(field);
    return *value;
}

std::string Request::TextOr(std::string_view field, std::string fallback) const {
    // The fallback is returned unchecked, but a non-empty value still goes through Text. Has and
    // Ints can therefore refuse too.
    return incoming.Field(field).value_or("").empty() ? fallback : Text(field);
}

std::int64_t Request::Long(std::string_view field) const {
    const auto number = ParseLong(Text(field));
    if (!number) RefuseField(field);
    return *number;
}

int Request::Int(std::string_view field, int low, int high) const {
    const std::int64_t number = Long(field);
    // Both bounds are allowed. Comparing before the cast matters: 4294967297 is refused instead of
    // turning into 1.
    if (number < low || number > high) RefuseField(field);
    return static_cast<int>(number);
}

double Request::Number(std::string_view field) const {
    const auto number = ParseNumber(Text(field));
    if (!number) RefuseField(field);
    return *number;
}

std::vector<int> Request::Ints(std::string_view field, char separator) const {
    std::vector<int> numbers;
    for (const std::string& piece : Split(TextOr(field), separator)) {
        const auto number = ParseLong(piece);
        // One bad piece refuses the whole list, as in "3,3000000000", whose second number does not
        // fit an int.
        if (!number || !std::in_range<int>(*number)) RefuseField(field);
        numbers.push_back(static_cast<int>(*number));
    }
    return numbers;
}

std::string Request::Typed(std::string_view field, int maxCharacters) {
    const auto text = FromBase64(Text(field));
    const auto length = text ? CountCharacters(*text) : std::nullopt;
    // The length is that of the decoded text, not of the Base64. A failed decoding leaves it
    // empty, so the refusal comes before the text is dereferenced below.
    if (!length || *length > maxCharacters) RefuseField(field);
    Require(!HasDirtyWord(*this, *text), DirtyWord);
    return *text;
}

std::string Request::AcceptUpload(const std::string& folder) {
    const std::string path = Text("file_path");
    // The added slash keeps "photos2/a.jpg" out of the folder "photos". IsPlainPath rules out
    // "..", without which "photos/../a.jpg" would pass the prefix test.
    if (!IsPlainPath(path) || !path.starts_with(folder + "/")) RefuseField("file_path");
    if (!incoming.upload || incoming.upload->size() > MaxUploadBytes) RefuseField("file_key");
    SaveFile(path, *incoming.upload);
    return path;
}

const std::string& Request::Room() const {
    if (incoming.room.empty()) RefuseBecause(BadRequest, "not in a room");
    return incoming.room;
}

std::vector<int> Request::RoomMembers() const {
    return MembersOf(Room());
}

void Request::Tell(int userId, const std::string& module, int command, Json params) {
    // Params is this call's own copy, so one object can be told to several users. Any "cmd" or
    // "ret_val" already in it is overwritten.
    params["cmd"] = std::to_string(command);
    params["ret_val"] = "0";
    pushes.push_back({userId, module, std::move(params)});
}

void Request::TellOthers(const std::string& module, int command, const Json& params) {
    TellRoom(Room(), module, command, params, callerId);
}

void Request::TellRoom(const std::string& room, const std::string& module, int command, const Json& params,
                       int except) {
    for (int member : MembersOf(room))
        if (member != except) Tell(member, module, command, params);
}

}  // namespace sandbox
