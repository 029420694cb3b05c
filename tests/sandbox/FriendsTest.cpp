// Friend requests, their answers and the lists on both sides; the messages that the poll delivers once; the news.
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// Test fixture with two players, me from the base class and other from here. Replies hold their
// lists and messages as JSON objects keyed by id, so the helpers dig out the inner object and look
// ids up as text.
class Friends : public SandboxTest {
protected:
    Json Lists(int userId) { return CallAs(userId, "frd", 1)["frd_data"]["frd_data_json"]; }
    static bool Lists(const Json& lists, const char* list, int id) { return lists[list].contains(std::to_string(id)); }
    // Taking the messages uses them up: a second call gives null. Keep the result when several
    // checks need it.
    Json Poll(int userId) { return CallAs(userId, "ping_pong", 2)["msg_data"]; }
    // A null reply has no items, so a poll without messages gives an empty vector and fails a
    // comparison instead of throwing.
    static std::vector<std::string> Ids(const Json& messages) {
        std::vector<std::string> ids;
        for (const auto& [key, message] : messages.items()) ids.push_back(Text(message, "msg_id"));
        return ids;
    }
    static std::string Params(const Json& message) { return *FromBase64(Text(message, "param")); }

    // GoogleTest builds the fixture anew for each test, so no ties between the two players carry
    // over.
    Player other = NewPlayer();
};

TEST_F(Friends, ARequestWaitsForItsAnswerAndBothSidesHearOfIt) {
    const std::string asker = std::to_string(me.id);
    EXPECT_EQ(RetType(Call("frd", 2, {{"t_user_id", std::to_string(other.id)}})), 0);
    const Json asked = Poll(other.id);
    // ASSERT, not EXPECT: the next check dereferences begin(), which needs at least one message.
    ASSERT_EQ(Ids(asked), std::vector<std::string>{"10002"});
    EXPECT_EQ(Int(asked.begin().value(), "type"), 2);
    EXPECT_TRUE(Poll(other.id).is_null()) << "each message comes once";
    EXPECT_FALSE(Lists(Lists(me.id), "frd_list", other.id));

    EXPECT_EQ(RetType(CallAs(other.id, "frd", 5, {{"t_user_id", asker}})), 0);
    // The first answer used the request up, so the same call now fails.
    EXPECT_NE(RetType(CallAs(other.id, "frd", 5, {{"t_user_id", asker}})), 0) << "nothing is pending any more";
    EXPECT_TRUE(Lists(Lists(me.id), "frd_list", other.id));
    EXPECT_TRUE(Lists(Lists(other.id), "frd_list", me.id));
    const Json accepted = Poll(me.id);
    ASSERT_EQ(Ids(accepted), std::vector<std::string>{"10003"});
    EXPECT_EQ(Int(accepted.begin().value(), "type"), 3);
    EXPECT_EQ(Int(accepted.begin().value()["user_data"], "user_id"), other.id);
    EXPECT_TRUE(Int(CallAs(other.id, "frd", 1)["user_data"][asker], "user_online") == 1);

    EXPECT_EQ(RetType(Call("frd", 3, {{"t_user_id", std::to_string(other.id)}})), 0);
    EXPECT_FALSE(Lists(Lists(other.id), "frd_list", me.id)) << "deleting acts both ways";
    // 10004 stands alone because the polls above already took 10002.
    EXPECT_EQ(Ids(Poll(other.id)), std::vector<std::string>{"10004"});
}

TEST_F(Friends, AResidentAgreesAtOnce) {
    EXPECT_EQ(RetType(Call("frd", 2, {{"t_user_id", "10001"}})), 0);
    // No frd 5 was sent: the resident's consent comes within the request itself, and the message
    // is the same 10003 that a player's answer brings.
    EXPECT_TRUE(Lists(Lists(me.id), "frd_list", 10001));
    const Json accepted = Poll(me.id);
    ASSERT_EQ(Ids(accepted), std::vector<std::string>{"10003"});
    EXPECT_EQ(Params(accepted.begin().value()), "Maple");
}

TEST_F(Friends, RequestsThatCannotBe) {
    EXPECT_NE(RetType(Call("frd", 2, {{"t_user_id", std::to_string(me.id)}})), 0) << "to oneself";
    EXPECT_NE(RetType(Call("frd", 5, {{"t_user_id", std::to_string(other.id)}})), 0) << "nothing was asked";
    // From here on other bars me. The entry shows on both sides, as black_list for other and
    // blacked_list for me.
    EXPECT_EQ(RetType(CallAs(other.id, "frd", 4, {{"t_user_id", std::to_string(me.id)}})), 0);
    EXPECT_NE(RetType(Call("frd", 2, {{"t_user_id", std::to_string(other.id)}})), 0) << "black-listed by the target";
    EXPECT_TRUE(Lists(Lists(me.id), "blacked_list", other.id));
    EXPECT_TRUE(Lists(Lists(other.id), "black_list", me.id));
    EXPECT_EQ(Ids(Poll(me.id)), std::vector<std::string>{"10005"});

    // The replies are not checked, since some must fail: 8 residents and 95 players make 103
    // attempts for 99 places, so 4 fall away.
    for (int resident = 10000; resident < 10008; ++resident) Call("frd", 2, {{"t_user_id", std::to_string(resident)}});
    for (int n = 0; n < 95; ++n) {
        const Player asker = NewPlayer();
        CallAs(asker.id, "frd", 2, {{"t_user_id", std::to_string(me.id)}});
        CallAs(me.id, "frd", 5, {{"t_user_id", std::to_string(asker.id)}});
    }
    EXPECT_EQ(Lists(me.id)["frd_list"].size(), 99u) << "with the player's own, 100 ids";
    // A fresh player has an empty list, so it is the asker's full one that refuses.
    const Player late = NewPlayer();
    EXPECT_NE(RetType(Call("frd", 2, {{"t_user_id", std::to_string(late.id)}})), 0) << "past 100 ids";
}

TEST_F(Friends, ParametersKeepTheirBars) {
    Control(fmt::format("as {} set user nick_name {}", me.id, ToBase64("a|b")));
    Call("frd", 2, {{"t_user_id", std::to_string(other.id)}});
    const Json asked = Poll(other.id);
    // The bar in the asker's nickname arrives as a slash: a|b becomes a/b.
    EXPECT_EQ(Params(asked.begin().value()), "a/b");
}

TEST_F(Friends, TheNewsOfAHouseAboveAnId) {
    CallAs(other.id, "user", 3, {{"t_user_id", std::to_string(me.id)}});
    // This request goes to other's messages and must not show in the news of the asker's own
    // house, which holds just the visit.
    Call("frd", 2, {{"t_user_id", std::to_string(other.id)}});
    const Json news = CallAs(other.id, "msg", 1, {{"t_user_id", std::to_string(me.id)}, {"max_id", "0"}})["msg_data"];
    ASSERT_EQ(Ids(news["msg_data_json"]), std::vector<std::string>{"10001"}) << "a visit";
    EXPECT_EQ(Int(news["msg_data_json"].begin().value(), "type"), 1);
    // The reply names the highest id it covers. Sent back as max_id, it leaves nothing to bring,
    // whereas 0 asked for everything.
    const int maxId = Int(news, "max_id");
    EXPECT_TRUE(
        CallAs(other.id, "msg", 1,
               {{"t_user_id", std::to_string(me.id)}, {"max_id", std::to_string(maxId)}})["msg_data"]["msg_data_json"]
            .empty());
}

TEST_F(Friends, AnotherUserSendsACommand) {
    const Json reply = Control(fmt::format("as 10002 send frd 2 t_user_id={}", me.id));
    EXPECT_EQ(RetType(reply), 0);
    // This 10002 is the message id of a request, as in the first test, and not the sender's user
    // id.
    EXPECT_EQ(Ids(Poll(me.id)), std::vector<std::string>{"10002"});
    // Sent by command, the resident's request stays pending until it is answered like a player's.
    EXPECT_EQ(RetType(Call("frd", 5, {{"t_user_id", "10002"}})), 0);
}

TEST_F(Friends, NearPlayersAreThoseSeenWithinTheHour) {
    const Json near = Call("frd", 6, {{"pos_x", "0"}, {"pos_y", "0"}})["frd_data"];
    EXPECT_TRUE(near.contains(std::to_string(other.id)));
    EXPECT_TRUE(near.contains("10001"));
    EXPECT_FALSE(near.contains(std::to_string(me.id)));
    EXPECT_TRUE(near["10001"].contains("pets_data"));
    // Two hours are 7200 seconds, past the one-hour limit. The other player makes no call in
    // between and so drops out.
    now = now + 2 * 3600;
    EXPECT_FALSE(Call("frd", 6, {{"pos_x", "0"}, {"pos_y", "0"}})["frd_data"].contains(std::to_string(other.id)));
}

}  // namespace
}  // namespace sandbox
