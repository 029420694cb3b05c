/*
 * Follows values through JSONObject into the carriers it fills side by side (post data,
 * parameters, form, room object and JSON table) and back out of replies. It then covers the JSON
 * writer and reader and the typed reads of a table. The common rule is that a reply of the wrong
 * shape stays readable: absent or mistyped entries give a default instead of an exception.
 */
#include "common/JSONObject.h"

#include <gtest/gtest.h>

#include "common/Json.h"
#include "common/RSObject2JSON.h"
#include "tests/common/LogCapture.h"

namespace tamsel {
namespace {

using engine::RoomArray;
using engine::RoomObject;
using engine::Vec3;

TEST(JSONObject, AddFillsEveryCarrierInOrder) {
    JSONObject json;
    // Form carriers hold text, so true becomes 1 and null becomes empty, while the JSON table
    // keeps the types.
    json.Add("z", true).Add("a", nullptr).Add("name", "a b&c").Add("n", 2.0f);
    // JustAdd and Del affect the JSON table alone: try_cnt is missing from the post data, and n is
    // still in it.
    json.JustAdd("try_cnt", 1);
    json.Del("n");

    EXPECT_EQ(json.PostData(), "z=1&a=&name=a%20b%26c&n=2");
    EXPECT_EQ(json.ParamDict(), (decltype(json.ParamDict()){{"z", "1"}, {"a", ""}, {"name", "a b&c"}, {"n", "2"}}));
    EXPECT_EQ(RSObject2JSON::toJson(json.RsSendObj()), R"({"z":"1", "a":"", "name":"a b&c", "n":"2"})");
    EXPECT_EQ(json.SendDataJosn(), R"({"z":true, "a":null, "name":"a b&c", "try_cnt":1})");
    // Values are compared with their type, so the number 1 is found and the text "1" is not.
    EXPECT_TRUE(json.SendHasKey("a") && json.SendHasVal(1) && !json.SendHasVal("1"));
}

TEST(JSONObject, ListsAndFilesTravelOnlyWhereTheyCan) {
    JSONObject json;
    json.Add("file_key", Bytes{1, 2}, "a.jpg");
    EXPECT_TRUE(json.WForm()->HasFiles());
    EXPECT_TRUE(json.ParamDict().empty());

    // The room object takes the int and the text of the list but drops the null and the float.
    json.Add("ids", JsonList::Of({1, "two", nullptr, 4.5f}));
    EXPECT_EQ(RSObject2JSON::toJson(json.RsSendObj()), R"({"file_key":[1, 2], "ids":[1, "two"]})");
    EXPECT_EQ(JSONObject(false).WForm(), nullptr);
}

TEST(JSONObject, RepliesOfEveryShapeAreSafeToRead) {
    const auto object = JSONObject::Parse(R"({"n":12, "f":1.50, "user":{"pets":[{"name":"5bCP54uX"}, 3]}})");
    EXPECT_EQ(object->GetRecd<std::string>("n"), "12");
    // A parsed number keeps its digits as written; going through a float would lose the last 0.
    EXPECT_EQ(object->GetRecd<std::string>("f"), "1.50");
    const auto pets = object->Recd().Table("user").Rows("pets");
    // Rows skips the 3, because it is not a table.
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].Base64Text("name"), "小狗");
    EXPECT_FALSE(object->Recd().Table("absent"));
    // An absent table tests as false but can still be read, so a chain of lookups ends in the
    // default without checks in between.
    EXPECT_EQ(object->Recd().Table("absent").Table("deeper").Int("n", 7), 7);

    const auto array = JSONObject::Parse("[1, 2]");
    // For a list the record is an empty table, not an absent one. The entries are in recdList,
    // where an index past the end gives null.
    EXPECT_TRUE(array->IsArray() && array->Recd() && array->Recd().IsEmpty());
    EXPECT_EQ(array->recdList[1], Value("2"));
    EXPECT_TRUE(array->recdList[2].IsNull());

    const auto scalar = JSONObject::Parse("5");
    EXPECT_EQ(scalar->GetRecd<int>("k", 7), 7);
    EXPECT_EQ(scalar->RecdDataJosn(), "null");

    // The original text is kept for broken replies. The 100,000 open brackets would exhaust the
    // stack if nesting were followed without a limit.
    for (const std::string& broken : {std::string("<html>"), std::string(R"({"a":1)"), std::string(100000, '[')}) {
        const auto json = JSONObject::Parse(broken);
        EXPECT_EQ(json->recdStr, broken);
        EXPECT_EQ(json->RecdDataJosn(), "{}");
    }
}

TEST(JSONObject, RoomRepliesKeepTheirTypes) {
    RoomObject inner, reply;
    inner.Put("id", 3);
    reply.Put("n", 12).Put("users", RoomArray{inner});
    JSONObject json;
    json.Add("msg", "park").ParseRecdJosn(reply).ParseSendJosn(reply);

    EXPECT_EQ(json.GetRecd<int>("n"), 12);
    // The key exists but holds an int, so the result is empty text and not the fallback. A number
    // parsed from JSON text does read as text.
    EXPECT_EQ(json.GetRecd<std::string>("n", "fallback"), "");
    EXPECT_EQ(json.SendDataJosn(), R"({"msg":"park", "n":12, "users":[{"id":3}]})");
    // ParseSendJosn fills the JSON table but leaves the post data untouched.
    EXPECT_EQ(json.PostData(), "msg=park");
}

TEST(JSONObject, OnlyDebugBuildsEncodeItForTheLog) {
    const auto json = JSONObject::ParseSendAndRec(R"({"a":true})");
    EXPECT_EQ(json->ToString(), "");
    // The capture switches the debug build on, and with it the encoding that was skipped a line
    // earlier.
    const LogCapture log;
    EXPECT_EQ(fmt::format("{}", *json), R"(SendDataJosn:{"a":true}, RecdDataJosn:{"a":true})");
}

TEST(Json, WritesAsciiThatReadsBack) {
    const std::string text = "狗🐶\"\\\n\x01/";
    EXPECT_EQ(Json::Encode(text), R"("\u72d7\ud83d\udc36\"\\\n\u0001/")");
    EXPECT_EQ(Json::Decode(Json::Encode(text)).Text(), text);
    // A double cannot hold this value exactly, so the number must not pass through one.
    EXPECT_EQ(Json::Decode(Json::Encode(INT64_MAX)).As<std::int64_t>(), INT64_MAX);
    EXPECT_EQ(Json::Encode(JsonList::Of({0.1f, NAN})), "[0.1, null]");

    JsonTable loop;
    // Tables are shared, not copied, so this one contains itself. Encoding must notice the circle,
    // and Clear breaks it again.
    loop.Set("self", loop);
    EXPECT_THROW(Json::Encode(loop), engine::Error);
    loop.Clear();
}

TEST(Value, EachTypeFallsBackInItsOwnWay) {
    const JsonTable table{{"word", "abc"}, {"empty", ""}, {"flag", true}, {"one", 1}, {"pair", "1,2"}};
    LogCapture log;
    // The fallback applies to unreadable text but not to empty text for a Long, and the other way
    // round matters for a Float, where empty text does give the fallback. None of these reads logs
    // anything.
    EXPECT_EQ(table.Long("word", 7), 7);
    EXPECT_EQ(table.Long("empty", 7), 0);
    EXPECT_EQ(table.Float("empty", 7), 7);
    EXPECT_TRUE(table.Bool("flag") && table.Bool("one") && !table.Bool("word", true));
    EXPECT_EQ(table.Get("pair", Vec3(5)), Vec3(0));
    EXPECT_TRUE(table.Date("one").IsLeast());
    EXPECT_TRUE(log.Take().empty());

    // These five reads ignore the fallback or find no container, and each logs one line.
    EXPECT_EQ(table.Int("word", 7), 0);
    EXPECT_EQ(table.Int("flag", 7), 0);
    EXPECT_EQ(table.ULong("word", 7), 0u);
    EXPECT_FALSE(table.Table("word"));
    EXPECT_FALSE(table.List("word"));
    EXPECT_EQ(log.Take().size(), 5u);
}

TEST(Value, SharesTablesAndCarriesObjects) {
    JsonTable inner;
    const JsonTable outer{{"inner", inner}, {"user", Value::Object(engine::New<int>(4))}};
    // Set after the outer table was built, yet visible through it, because both share the same
    // table.
    inner.Set("late", 1);
    EXPECT_EQ(outer.Table("inner").Int("late"), 1);
    EXPECT_EQ(*outer.Get<engine::Ptr<int>>("user"), 4);
    EXPECT_EQ(outer.Get<engine::Ptr<float>>("user"), nullptr);
}

}  // namespace
}  // namespace tamsel
