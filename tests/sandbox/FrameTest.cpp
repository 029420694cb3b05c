/*
 * Tests what the sandbox provides to every command: undoing on refusal, money and spend stamps,
 * stored documents, time, records, passwords and typed text. Small "probe" commands registered by
 * the test reach these services directly, without the rules of a game module in between. Several
 * tests stop and start the server to see what survives in storage. The last ones check the level
 * and resource tables without a running server.
 */
#include <fstream>

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

void AddProbes(Registry& add) {
    // Writes a note first and then spends gold, bones and power in that order, so a refusal at a
    // late step leaves earlier changes that have to be undone.
    add.Command("probe", 1, [](Request& r) {
        r.Me().Doc("note", r.Text("key"))["count"] = r.Int("count", 1, 99);
        r.Me().PayGold(r.IntOr("gold"));
        r.Me().PayBones(r.IntOr("bones"));
        r.Me().SpendPower(r.IntOr("power"));
    });
    add.Command("probe", 2, [](Request& r) {
        // Clearing a document removes it; asking for one that does not exist ends the command with
        // NoRecord.
        if (r.Has("erase")) r.Me().GetDoc("note", r.Text("erase")).clear();
        Json& notes = r.reply["notes"] = Json::object();
        r.reply["daily"] = Add(r.Me().Daily("probe"), "calls", 1);
        for (auto [key, note] : r.Me().Docs("note")) notes[key] = note["count"];
    });
    // Changes the balance and then fails with an ordinary exception, not with a refusal, to show
    // that this is undone as well.
    add.Command("probe", 3, [](Request& r) {
        r.Me().AddGold(5);
        throw std::runtime_error("a slip");
    });
    add.Command("probe", 4, [](Request& r) { r.reply["user_data"] = r.UserIn("t_user_id").Record(); });
    add.Command("probe", 5, [](Request& r) {
        if (r.Has("new")) SetPassword(r.Me(), r.Text("new"));
        r.reply = {{"right", CheckPassword(r.Me(), r.Text("pwd"))}, {"stored", Dump(Account(r.Me()))}};
    });
    add.Command("probe", 6, [](Request& r) { r.reply["text"] = r.Typed("name", r.IntOr("max", 3)); });
    // Each hook leaves a mark in the record, which RecordsAreFurnishedAndKeepTheirSecrets looks
    // for.
    add.onNewAccount += [](User user) { user.Extras()["furnished"] = 1; };
    add.onResident += [](User user, int index) { user.Extras()["resident_number"] = index; };
    add.onRecord += [](User, Json& record) { record["hooked"] = 1; };
}

class Frame : public SandboxTest {
protected:
    Frame() : SandboxTest(AddProbes) {}

    Json Note(const std::string& key, Fields more = {}) {
        // The defaults go in front and the caller's fields after them. A field named twice takes
        // its later value, so {"count", "2"} replaces the default 1.
        more.insert(more.begin(), {{"key", key}, {"count", "1"}});
        return Call("probe", 1, more);
    }
    std::string Notes() { return Dump(Call("probe", 2)["notes"]); }
    Json Extras() { return Control("show user")["user_data"]["user_data_json"]; }
};

TEST_F(Frame, ARefusalUndoesEverythingAndStillTellsTheMoney) {
    Control("set gold 100");
    Control("set bones 5");
    // The mixed cases can pay the 60 gold and fail only on bones or power. 4294967297 is 2^32 + 1
    // and would turn into 1 if it were cut to 32 bits, and "\xff" is not valid UTF-8.
    const std::pair<Fields, int> cases[] = {{{{"gold", "101"}}, NoGold},
                                            {{{"gold", "60"}, {"bones", "6"}}, NoBones},
                                            {{{"gold", "-1"}}, BadRequest},
                                            {{{"gold", "60"}, {"power", "999"}}, NoPower},
                                            {{{"bones", "-1"}}, BadRequest},
                                            {{{"count", "100"}}, BadRequest},
                                            {{{"count", "3x"}}, BadRequest},
                                            {{{"count", ""}}, BadRequest},
                                            {{{"gold", "4294967297"}}, BadRequest},
                                            {{{"key", "\xff"}}, BadRequest}};
    for (const auto& [fields, retType] : cases) {
        Json reply = Note("a", fields);
        EXPECT_EQ(RetType(reply), retType) << Dump(reply);
        Json money = reply["money_data"];
        for (const char* seen : {"money_ver", "spent"}) EXPECT_TRUE(money.contains(seen)) << seen;
        // The version and the spends are not what is compared here; without them the rest must
        // match the untouched balance exactly.
        money.erase("money_ver");
        money.erase("spent");
        EXPECT_EQ(Dump(money), Dump({{"user_id", me.id}, {"game_money", 100}, {"rmb_money", 5}, {"bind_money", 0}}));
    }
    // The notes written before the refusals are gone too.
    EXPECT_EQ(Notes(), "{}");
    EXPECT_EQ(RetType(Call("probe", 77)), UnknownCommand);
}

TEST_F(Frame, ABalanceSaysWhichSpendsItHadChargedAndWhenItWasMade) {
    Control("set gold 100");
    const auto spend = [&](const char* stamp, const char* gold, Fields more = {}) {
        more.insert(more.end(), {{"spend_id", stamp}, {"gold", gold}});
        return Note("a", more);
    };
    const Json first = spend("5", "10");
    const Json refused = spend("6", "500");
    // Settling below 5 forgets stamps smaller than 5, so 5 itself stays listed. The refused 6
    // never appears.
    const Json second = spend("7", "10", {{"settled_below", "5"}});
    EXPECT_EQ(RetType(refused), NoGold);
    EXPECT_EQ(Dump(first["money_data"]["spent"]), "[5]");
    EXPECT_EQ(Dump(refused["money_data"]["spent"]), "[5]");  // a refusal charged nothing
    EXPECT_EQ(Dump(second["money_data"]["spent"]), "[5,7]");
    EXPECT_EQ(Int(second["money_data"], "game_money"), 80);
    const int made[] = {Int(first["money_data"], "money_ver"), Int(refused["money_data"], "money_ver"),
                        Int(second["money_data"], "money_ver")};
    // The version rises with a refusal as well, so the client can order any two balances by it.
    EXPECT_LT(made[0], made[1]);
    EXPECT_LT(made[1], made[2]);

    // Every reply says which spends were charged while any are noted, and forgets those below what is settled.
    EXPECT_EQ(Dump(Call("probe", 2)["spent"]), "[5,7]");
    EXPECT_EQ(Dump(Call("probe", 2, {{"settled_below", "6"}})["spent"]), "[7]");
    // The reply that forgets the last spend still carries an empty list; from the next one on the
    // field is absent.
    const Json settled = Call("probe", 2, {{"settled_below", "8"}});
    EXPECT_EQ(Dump(settled["spent"]), "[]");
    EXPECT_FALSE(settled.contains("money_data"));
    EXPECT_FALSE(Call("probe", 2).contains("spent"));

    // A balance that a control forced is newer than all before it; so is every one after a restart.
    spend("9", "1");
    Control("set gold 50");
    const Json told = Call("probe", 2);
    EXPECT_GT(Int(told["money_data"], "money_ver"), made[2]);
    server.Stop();
    server.Start();
    EXPECT_GT(Int(spend("10", "1")["money_data"], "money_ver"), Int(told["money_data"], "money_ver"));
}

TEST_F(Frame, AListCutShortSaysFromWhereItIsWhole) {
    Control("set gold 1000");
    const auto spend = [&](int stamp) { return Note("a", {{"spend_id", std::to_string(stamp)}, {"gold", "1"}}); };
    // Stamps 5 to 68 are exactly 64. Stamp 69 pushes out 5, and from then on the list is complete
    // only from 6.
    for (int stamp = 5; stamp <= 68; ++stamp) spend(stamp);
    EXPECT_FALSE(Call("probe", 2).contains("spent_from")) << "64 are kept whole";
    spend(69);
    const Json cut = Call("probe", 2);
    EXPECT_EQ(cut["spent"].size(), 64u);
    EXPECT_EQ(Int(cut, "spent_from"), 6);
    EXPECT_EQ(Int(Call("probe", 2, {{"settled_below", "60"}}), "spent_from"), 6) << "what was forgotten stays so";
}

TEST_F(Frame, ASpendSentAgainUnderItsStampGetsItsFirstAnswerAndIsChargedOnce) {
    Control("set gold 100");
    const auto spend = [&](const char* stamp, const char* gold) {
        return Note("a", {{"spend_id", stamp}, {"gold", gold}});
    };
    const auto gold = [&] { return Int(Control("show user")["money_data"], "game_money"); };
    const Json first = spend("5", "10");
    // The whole reply is compared, version included, so the answer has to be the stored one and
    // not a new one made from the current balance.
    EXPECT_EQ(Dump(spend("5", "10")), Dump(first)) << "the same answer, with the same balance";
    EXPECT_EQ(gold(), 90);
    server.Stop();
    server.Start();
    EXPECT_EQ(Dump(spend("5", "10")), Dump(first)) << "after a restart";
    EXPECT_EQ(gold(), 90);

    // Only what went through is answered again: a refused spend is tried again.
    EXPECT_EQ(RetType(spend("6", "500")), NoGold);
    // The same stamp now succeeds, because the refusal was not stored as its answer; 600 less 500
    // leaves 100.
    Control("set gold 600");
    EXPECT_EQ(RetType(spend("6", "500")), 0);
    EXPECT_EQ(gold(), 100);
    // Another command under a stamp is carried out: a stamp stands for one request.
    EXPECT_TRUE(Call("probe", 2, {{"spend_id", "5"}}).contains("notes"));

    // The newest answers are kept, and a login starts afresh, since its stamps start again.
    for (int stamp = 7; stamp < 7 + 64; ++stamp) spend(std::to_string(stamp).c_str(), "1");
    EXPECT_EQ(gold(), 36);
    spend("7", "1");
    spend("5", "1");
    EXPECT_EQ(gold(), 35) << "the oldest are forgotten";
    Control("login");
    spend("70", "1");
    EXPECT_EQ(gold(), 34) << "after a new login";
}

TEST_F(Frame, AFaultyCommandIsUndoneAndReported) {
    Control("set gold 100");
    Json reply = Call("probe", 3);
    EXPECT_EQ(RetType(reply), DatabaseError);
    // The 5 gold added before the exception are not in the balance.
    EXPECT_EQ(Int(reply["money_data"], "game_money"), 100);
    EXPECT_EQ(server.TakeErrors(), std::vector<std::string>{"probe 3: a slip"});
}

TEST_F(Frame, BoundBonesAreSpentFirst) {
    Control("set bones 20");
    Control("set bound-bones 3");
    // The 3 bound bones go first and the other 7 come out of the 20.
    const Json money = Note("a", {{"bones", "10"}})["money_data"];
    EXPECT_EQ(Int(money, "bind_money"), 0);
    EXPECT_EQ(Int(money, "rmb_money"), 13);
    EXPECT_FALSE(Call("probe", 2).contains("money_data"));
}

TEST_F(Frame, MoneyThatAControlChangedComesWithTheNextReply) {
    Control("set bones 7");
    Control("show user");  // what a control answers tells the game nothing
    const Json money = Call("probe", 2)["money_data"];
    EXPECT_EQ(Int(money, "rmb_money"), 7);
    EXPECT_EQ(Int(money, "bind_money"), 0);
    EXPECT_FALSE(Call("probe", 2).contains("money_data"));
}

TEST_F(Frame, DocumentsKeepTheirOrderAndOwnerAcrossARestart) {
    for (const char* key : {"9", "10", "b", "a"}) Note(key);
    // Rewriting a note keeps its place, so "9" stays in front. The order is that of creation:
    // sorted as text, "10" would come before "9".
    Note("9", {{"count", "2"}});
    Call("probe", 2, {{"erase", "b"}});
    server.Stop();
    server.Start();
    EXPECT_EQ(Notes(), R"({"9":2,"10":1,"a":1})");
    EXPECT_EQ(RetType(Call("probe", 2, {{"erase", "b"}})), NoRecord);
    // Another player who asks the same command sees none of these notes.
    EXPECT_EQ(Dump(CallAs(NewPlayer().id, "probe", 2)["notes"]), "{}");
}

TEST_F(Frame, TimeRestoresPowerAndDailyCounters) {
    Note("a", {{"power", "50"}});
    Control("set user stroke_coins 7");
    const int power = Int(Extras(), "power");
    // Power returns at one point in five minutes. After 14 minutes 2 points are back, and one more
    // minute brings the third, so the 4 minutes left over are not lost when the power is read in
    // between.
    Control("skip 14m");
    EXPECT_EQ(Int(Extras(), "power"), power + 2);
    Control("skip 1m");
    EXPECT_EQ(Int(Extras(), "power"), power + 3);
    Call("probe", 2);
    EXPECT_EQ(Int(Call("probe", 2), "daily"), 2);
    EXPECT_EQ(Int(Extras(), "stroke_coins"), 7);

    // From 12:15 this passes midnight, so the daily counter starts again and the stroke coins
    // return to their daily number. At the rate above it would bring 144 points of power, but it
    // stops at max_power.
    Control("skip 12h");
    server.Stop();
    server.Start();
    const Json reply = Call("probe", 2);
    EXPECT_EQ(Text(reply, "now_server_time"), "2024-05-16 00:15:00");
    EXPECT_EQ(Int(reply, "daily"), 1);
    EXPECT_EQ(Int(Extras(), "stroke_coins"), DailyStrokeCoins);
    EXPECT_EQ(Int(Extras(), "power"), Int(Extras(), "max_power"));
}

TEST_F(Frame, RecordsAreFurnishedAndKeepTheirSecrets) {
    Control("set user trade_pwd abc");
    const Fields aboutMe = {{"t_user_id", std::to_string(me.id)}};
    EXPECT_EQ(Text(Call("probe", 4, aboutMe)["user_data"]["user_data_json"], "trade_pwd"), "abc");
    // The trade password is shown to its owner above, and left out when another user asks for the
    // same record.
    EXPECT_FALSE(CallAs(OfficialUserId, "probe", 4, aboutMe)["user_data"]["user_data_json"].contains("trade_pwd"));

    Json resident = Call("probe", 4, {{"t_user_id", "10002"}})["user_data"];
    EXPECT_EQ(Int(resident, "hooked"), 1);
    EXPECT_EQ(Int(resident["user_data_json"], "furnished"), 1);
    EXPECT_EQ(Int(resident["user_data_json"], "resident_number"), 2);
    EXPECT_EQ(RetType(Call("probe", 4, {{"t_user_id", "5"}})), NoSuchUser);
}

TEST_F(Frame, PasswordsAreCheckedButNotStored) {
    // With no password set, an empty one must not count as right.
    EXPECT_EQ(Int(Call("probe", 5, {{"pwd", ""}}), "right"), 0);
    const Json set = Call("probe", 5, {{"new", "biscuit"}, {"pwd", "biscuit"}});
    EXPECT_EQ(Int(set, "right"), 1);
    EXPECT_EQ(Text(set, "stored").find("biscuit"), std::string::npos);
    EXPECT_EQ(Int(Call("probe", 5, {{"pwd", "biscuits"}}), "right"), 0);
}

TEST_F(Frame, TypedTextIsLimitedInCharacters) {
    // The limit is 3 characters, not bytes: the last name takes nine bytes in UTF-8 and still
    // passes.
    for (const char* name : {"", "a", "ab", "小狗狗"})
        EXPECT_EQ(Call("probe", 6, {{"name", ToBase64(name)}})["text"], Json(name));
    // Four characters, a UTF-8 sequence cut short, and text that is not Base64.
    for (const std::string& name : {ToBase64("abcd"), ToBase64("\xe5\xb0"), std::string("*!*")})
        EXPECT_EQ(RetType(Call("probe", 6, {{"name", name}})), BadRequest) << name;
}

TEST_F(Frame, TypedTextMayHoldNoDirtyWord) {
    Tables tables(engine::Resources::BuiltFolder(), "en");
    const Row* settings = tables.Find("xml/lan/cn/cfg");
    ASSERT_TRUE(settings);
    const auto words = std::ranges::find(settings->Rows(), "dirty_words", &Row::Name);
    ASSERT_NE(words, settings->end());
    // The word is taken from the resource table at run time and set inside a longer text, so the
    // check has to find it within. The limit of 99 keeps the length from being the reason for the
    // refusal.
    const std::string text = "you " + Split(words->Text("val"), ',').at(0);
    EXPECT_EQ(RetType(Call("probe", 6, {{"name", ToBase64(text)}, {"max", "99"}})), DirtyWord);
}

TEST_F(Frame, ThePollTellsWhenFriendsWereLastSeen) {
    const Player other = NewPlayer();
    Control("skip 1h");
    // The other player was last seen before the skipped hour, while the resident 10001 counts as
    // present now. The unknown id 7 is left out of the answer.
    const Json online = Call("ping_pong", 2, {{"frd_list", fmt::format("{},10001,7", other.id)}})["frd_online"];
    EXPECT_EQ(Dump(online),
              Dump({{std::to_string(other.id), "2024-05-15 12:00:00"}, {"10001", "2024-05-15 13:00:00"}}));
}

TEST_F(Frame, BadControlsAndASecondSandboxAreRefused) {
    for (const char* line :
         {"set gold", "set gold lots", "set gold 1 2", "dance", "as 7 set gold 1", "delay", "skip x"})
        EXPECT_THROW(Control(line), std::runtime_error) << line;
    const ScratchFolder other;
    // First the same data folder, then a folder of its own with the port that is already in use:
    // either one is enough to refuse.
    EXPECT_THROW(Sandbox({.data = folder.path}), std::runtime_error);
    EXPECT_THROW(Sandbox({.data = other.path, .port = server.Port()}), std::runtime_error);
}

TEST(Levels, FollowTheExperienceTable) {
    // Each number is the first that reaches its level, so one point less still belongs to the
    // level below. The largest is close to the 2147483647 that a 32-bit int can hold.
    for (const auto& [level, exp] : {std::pair{2, 20}, {11, 2500}, {51, 534000}, {101, 4200000}, {301, 2054200000}}) {
        EXPECT_EQ(ExpOfLevel(level), exp);
        EXPECT_EQ(LevelOfExp(exp), level);
        EXPECT_EQ(LevelOfExp(exp - 1), level - 1);
    }
}

TEST(Tables, AnEditionHidesTheCommonFile) {
    const ScratchFolder resources;
    std::filesystem::create_directories(resources.path / "editions/zh");
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(resources.path / "t.xml") << "<t><r id='1' price='5'/></t>";
    std::ofstream(resources.path / "editions/zh/t.xml")
        << "\xef\xbb\xbf<t><r id='1'/><!-- --><r id='1' price='7'/></t>";
    // There is no "en" edition here, so the common file answers. The "zh" file hides it, and is
    // read despite its byte order mark, the comment and a first row of the same id that has no
    // price.
    EXPECT_EQ(Tables(resources.path, "en").Find("t")->Get("id", 1).Int("price"), 5);
    EXPECT_EQ(Tables(resources.path, "zh").Find("t")->Get("id", 1).Int("price"), 7);
    // The common t.xml does exist one folder up, but a name that leads out of the resource folder
    // finds nothing.
    EXPECT_EQ(Tables(resources.path / "editions", "en").Find("../t"), nullptr);
}

}  // namespace
}  // namespace sandbox
