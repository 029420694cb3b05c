// The stand-in's families: founding and its price, joining the residents' families, the powers by position, the
// fund and liveness, the tree's rules, the storage's conditions and the family picture's path.
#include "sandbox/modules/family/Families.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class FamilyServer : public SandboxTest {
protected:
    // Just enough to found a family: level 34 is refused, and the 5000 gold are used up to the
    // last coin.
    FamilyServer() {
        Control("set level 35");
        Control("set gold 5000");
        Control("set bones 100");
    }

    // The id "0" stands for the player's own family, or for none yet. Name and declaration travel
    // in Base64, so callers pass them in plain text.
    static Fields Named(const std::string& name, const std::string& declaration = "") {
        return {{"id", "0"}, {"family_name", ToBase64(name)}, {"declaration", ToBase64(declaration)}};
    }
    int Found(const std::string& name = "Pawsome") {
        const Json reply = Call("family", 3, Named(name));
        // An ASSERT leaves the function without a value and so does not compile in one that
        // returns an id; EXPECT notes the failure and goes on.
        EXPECT_EQ(RetType(reply), 0);
        return Int(reply["family_data"], "id");
    }
    Json Family(int userId, int id) { return CallAs(userId, "family", 5, {{"id", std::to_string(id)}}); }
    // Moves the sandbox's clock instead of waiting, so minutes and days pass at once.
    void Skip(Time seconds) { now = now + static_cast<double>(seconds); }
};

TEST_F(FamilyServer, FoundingTakesLevelCoinsBonesAndAFreeName) {
    Control("set level 34");
    EXPECT_EQ(RetType(Call("family", 3, Named("Pawsome"))), LevelTooLow);
    Control("set level 35");
    // The name has fifteen characters with its space, which is over the limit. "Sunpaws" on the
    // next line fits but belongs to one of the residents' families.
    EXPECT_EQ(RetType(Call("family", 3, Named("Fifteen letters"))), BadRequest);
    EXPECT_EQ(RetType(Call("family", 3, Named("Sunpaws"))), family::NameTaken);
    const Json reply = Call("family", 3, Named("Pawsome"));
    ASSERT_EQ(RetType(reply), 0);
    // The gold ends at 0 only because the three refused attempts before took nothing.
    EXPECT_EQ(Int(reply["money_data"], "game_money"), 0);
    EXPECT_EQ(Int(reply["user_data"]["user_data_json"], "family_position"), family::Leader);
    EXPECT_EQ(reply["family_data"]["family_data_json"]["mem_data"].size(), 1u);
    // No gold is left by now, yet the answer is that the player is in a family: this is checked
    // before the price.
    EXPECT_EQ(RetType(Call("family", 3, Named("Another"))), family::InFamily);
}

TEST_F(FamilyServer, AResidentLeaderAgreesAMinuteLater) {
    const Json list = Call("family", 1, {{"id", "0"}, {"count", "0"}});
    ASSERT_EQ(list["family_data"].size(), 3u);
    const std::string sunny = list["family_data"].begin().key();
    ASSERT_EQ(RetType(Call("family", 4, {{"id", sunny}, {"content", ToBase64("Hi")}})), 0);
    // The application alone makes no member. Until the leader agrees, asking for one's own family
    // finds none.
    EXPECT_EQ(RetType(Call("family", 5, {{"id", "0"}})), family::NullFamily);
    Skip(Minute);
    // The minute poll agrees it, and a poll tells the player who agreed and to which family, once; the game reads the
    // player's record again. It is no news of the house.
    std::vector<std::string> told;
    // The second poll must bring nothing, which is why the list may hold just one line after both.
    // A param that cannot be decoded shows as "?" and fails the comparison without ending the
    // test.
    for (int poll = 0; poll < 2; ++poll) {
        Json reply = Call("ping_pong", 2);
        for (const auto& [id, message] : reply["msg_data"].items())
            told.push_back(Text(message, "msg_id") + " " + FromBase64(Text(message, "param")).value_or("?"));
    }
    EXPECT_EQ(told, std::vector<std::string>{"10025 Theo|Sunpaws"});
    const Json news = Call("msg", 1, {{"t_user_id", std::to_string(me.id)}, {"max_id", "0"}});
    EXPECT_TRUE(news["msg_data"]["msg_data_json"].empty());
    const Json family = Call("family", 5, {{"id", "0"}});
    ASSERT_EQ(RetType(family), 0);
    EXPECT_EQ(Text(family["family_data"], "id"), sunny);
    EXPECT_EQ(Int(family["family_data"]["family_data_json"]["mem_data"][std::to_string(me.id)], "position"), 1);
}

TEST_F(FamilyServer, TheListComesInPagesOfTenAfterTheCountHeld) {
    Found();
    // Each family needs a founder of its own, as a player who is in one cannot found another. With
    // the three resident families and the one from Found() there are twelve, which makes pages of
    // ten, two and none.
    for (int k = 0; k < 8; ++k) {
        const Player founder = NewPlayer();
        for (const char* setting : {"level 35", "gold 5000", "bones 100"})
            Control(fmt::format("as {} set {}", founder.id, setting));
        ASSERT_EQ(RetType(CallAs(founder.id, "family", 3, Named(fmt::format("Pack {}", k)))), 0);
    }
    // `count` is the number of families the game already holds, not the number of a page, so the
    // second page is asked for with 10 and the one after it with 12.
    const auto page = [&](int count) {
        return Call("family", 1, {{"id", "0"}, {"count", std::to_string(count)}})["family_data"].size();
    };
    EXPECT_EQ(page(0), 10u);
    EXPECT_EQ(page(10), 2u);
    EXPECT_EQ(page(12), 0u);
}

TEST_F(FamilyServer, PowersFollowThePositionsAndTargetsLieBelow) {
    const int id = Found();
    const Player other = NewPlayer();
    CallAs(other.id, "family", 4, {{"id", std::to_string(id)}, {"content", ToBase64("Me")}});
    const Fields agree = {{"id", "0"}, {"t_user_id", std::to_string(other.id)}};
    // The applicant cannot agree to their own application, as they are in no family yet. The same
    // request from the leader on the next line is accepted.
    EXPECT_EQ(RetType(CallAs(other.id, "family", 20, agree)), family::NullFamily);
    ASSERT_EQ(RetType(Call("family", 20, agree)), 0);
    // A member cannot manage; the leader raises one step at a time.
    EXPECT_EQ(
        RetType(CallAs(other.id, "family", 15, {{"id", "0"}, {"t_user_id", std::to_string(me.id)}, {"position", "7"}})),
        family::NoAuthority);
    // The member stands at position 1, so 3 would skip a step and is refused, while 2 is accepted.
    EXPECT_EQ(RetType(Call("family", 15, {{"id", "0"}, {"t_user_id", std::to_string(other.id)}, {"position", "3"}})),
              BadRequest);
    EXPECT_EQ(RetType(Call("family", 15, {{"id", "0"}, {"t_user_id", std::to_string(other.id)}, {"position", "2"}})),
              0);
    EXPECT_EQ(RetType(Call("family", 14, {{"id", "0"}, {"t_user_id", "10003"}})), family::NullMember);
    // The leader cannot leave, and cannot dismiss a family of two.
    EXPECT_EQ(RetType(Call("family", 19, {{"id", "0"}})), family::NoAuthority);
    // Full here means that others are still in the family. Once the member has left, the same
    // request succeeds.
    EXPECT_EQ(RetType(Call("family", 18, {{"id", "0"}})), family::Full);
    EXPECT_EQ(RetType(CallAs(other.id, "family", 19, {{"id", "0"}})), 0);
    EXPECT_EQ(RetType(Call("family", 18, {{"id", "0"}})), 0);
    EXPECT_EQ(Int(Control("show user")["user_data_json"], "family_id"), 0);
}

TEST_F(FamilyServer, AFiredMemberLeavesAndTheLeaderSwapsPlacesWithTheHeir) {
    const int id = Found();
    // Applies as the player and agrees as the leader, and returns the leader's reply. The
    // application's own reply needs no check, because agreeing fails without it.
    const auto join = [&](const Player& player) {
        CallAs(player.id, "family", 4, {{"id", std::to_string(id)}, {"content", ToBase64("Me")}});
        return Call("family", 20, {{"id", "0"}, {"t_user_id", std::to_string(player.id)}});
    };
    const Player heir = NewPlayer(), other = NewPlayer();
    ASSERT_EQ(RetType(join(heir)), 0);
    ASSERT_EQ(RetType(join(other)), 0);
    // The heir stands at 2 before the exchange, and that is the position the old leader is found
    // at after it.
    ASSERT_EQ(RetType(Call("family", 15, {{"id", "0"}, {"t_user_id", std::to_string(heir.id)}, {"position", "2"}})), 0);
    const Fields toHeir = {{"id", "0"}, {"t_user_id", std::to_string(heir.id)}};
    // The heir must have a leader's level too; with level 35, set on the next line, the same
    // request goes through.
    EXPECT_EQ(RetType(Call("family", 24, toHeir)), LevelTooLow);
    Control(fmt::format("as {} set level 35", heir.id));
    ASSERT_EQ(RetType(Call("family", 24, toHeir)), 0);
    const Json members = Family(me.id, id)["family_data"]["family_data_json"]["mem_data"];
    EXPECT_EQ(Int(members[std::to_string(heir.id)], "position"), family::Leader);
    EXPECT_EQ(Int(members[std::to_string(me.id)], "position"), 2);
    // The old leader is below the heir now and cannot fire them; the heir fires a member, who is in no family then.
    const Fields fireOther = {{"id", "0"}, {"t_user_id", std::to_string(other.id)}};
    EXPECT_EQ(RetType(Call("family", 14, toHeir)), family::NoAuthority);
    // Takes away what is already waiting for this player, such as the news of being accepted, so
    // that the poll after the firing brings exactly one message.
    CallAs(other.id, "ping_pong", 2);
    ASSERT_EQ(RetType(CallAs(heir.id, "family", 14, fireOther)), 0);
    // The heir and the old leader are left of the three.
    EXPECT_EQ(Family(heir.id, id)["family_data"]["family_data_json"]["mem_data"].size(), 2u);
    EXPECT_EQ(RetType(CallAs(other.id, "family", 5, {{"id", "0"}})), family::NullFamily);
    // The fired member hears who sent them away from which family, and the game reads the record again.
    Json poll = CallAs(other.id, "ping_pong", 2);
    ASSERT_EQ(poll["msg_data"].size(), 1u);
    const Json& told = poll["msg_data"].begin().value();
    EXPECT_EQ(Text(told, "msg_id"), "10026");
    EXPECT_EQ(FromBase64(Text(told, "param")), "Tester|Pawsome");
}

TEST_F(FamilyServer, DonationsFillTheFundAndTheDaysLivenessUpToFifty) {
    Found();
    // Set after the founding, which takes bones of its own, so that 100 can be given in full.
    Control("set bones 200");
    EXPECT_EQ(RetType(Call("family", 6, {{"id", "0"}, {"donate_money", "-100"}})), BadRequest);
    EXPECT_EQ(RetType(Call("family", 6, {{"id", "0"}, {"donate_money", "0"}})), BadRequest);
    const Json reply = Call("family", 6, {{"id", "0"}, {"donate_money", "100"}});
    ASSERT_EQ(RetType(reply), 0);
    EXPECT_EQ(Int(reply["family_data"], "donate_money"), 100);
    // The fund gets all 100, but the liveness stops at the day's cap.
    EXPECT_EQ(Int(reply["family_data"], "liveness"), family::DailyLivenessCap);
    EXPECT_EQ(Int(reply["user_data"]["user_data_json"], "donate_money"), 100);
    // An upgrade takes the next level's price from both, and asks for the level it starts from.
    Control("family set fund 500");
    Control("family set liveness 100");
    // The family is still at level 1, so a request that claims to start from 2 is refused although
    // fund and liveness suffice. It takes nothing, or the right request after it would fail.
    EXPECT_EQ(RetType(Call("family", 22, {{"id", "0"}, {"level", "2"}})), family::UpgradeFail);
    const Json upgraded = Call("family", 22, {{"id", "0"}, {"level", "1"}});
    ASSERT_EQ(RetType(upgraded), 0);
    EXPECT_EQ(Int(upgraded["family_data"], "level"), 2);
    EXPECT_EQ(Int(upgraded["family_data"], "donate_money"), 0);
    // The level sent is now the true one and the fund is 0, so it is the price that stands in the
    // way.
    EXPECT_EQ(RetType(Call("family", 22, {{"id", "0"}, {"level", "2"}})), family::NoFund);
}

TEST_F(FamilyServer, TheTreeTakesThreeWateringsADayHalfAnHourApart) {
    Found();
    Control("set power 20");
    EXPECT_EQ(RetType(Call("family", 32, {{"id", "0"}})), 0);
    EXPECT_EQ(RetType(Call("family", 32, {{"id", "0"}})), family::TooSoonToWater);
    // Exactly thirty minutes are enough; the interval need not be exceeded.
    Skip(30 * Minute);
    EXPECT_EQ(RetType(Call("family", 32, {{"id", "0"}})), 0);
    Skip(30 * Minute);
    EXPECT_EQ(RetType(Call("family", 32, {{"id", "0"}})), 0);
    Skip(30 * Minute);
    // Another half hour has passed, so the time is no obstacle and the refusal comes from the
    // day's three waterings alone.
    EXPECT_EQ(RetType(Call("family", 32, {{"id", "0"}})), family::NoWaterLeft);
    EXPECT_EQ(RetType(Call("family", 33, {{"id", "0"}})), family::CannotHarvest);
    // The 450th watering ripens it; those who watered harvest once, within the day.
    Control("family set tree 449");
    // A new day gives the waterings back; without it the one that ripens the tree would be
    // refused.
    Skip(Day);
    const Json ripe = Call("family", 32, {{"id", "0"}});
    ASSERT_EQ(RetType(ripe), 0);
    EXPECT_EQ(Int(ripe["family_data"]["family_data_json"]["tree"], "all"), family::TreeFullAt);
    // This comes straight after a watering, yet the answer is that the tree is full: ripeness is
    // checked before the interval.
    EXPECT_EQ(RetType(Call("family", 32, {{"id", "0"}})), family::TreeFull);
    const Json harvest = Call("family", 33, {{"id", "0"}});
    ASSERT_EQ(RetType(harvest), 0);
    EXPECT_GT(Int(harvest["money_data"], "bind_money"), 0);
    EXPECT_EQ(RetType(Call("family", 33, {{"id", "0"}})), family::CannotHarvest);
    Skip(Day);
    // Merely asking for the family a day later shows the tree begun again from 0; no watering is
    // needed to set it back.
    EXPECT_EQ(Int(Call("family", 5, {{"id", "0"}})["family_data"]["family_data_json"]["tree"], "all"), 0);
}

TEST_F(FamilyServer, StoragePeriodsAndThePetsKeptInThem) {
    Found();
    const std::string pet =
        std::to_string(Int(Call("pets", 1, {{"t_user_id", std::to_string(me.id)}})["pets_data"].front(), "pets_id"));
    // Enough for one period and no more, as the second opening below is answered with NoBones.
    Control("set bones 20");
    const Fields moveIn = {{"id", "0"}, {"pets_id", pet + "_200"}};
    EXPECT_EQ(RetType(Call("family", 30, moveIn)), BadRequest);  // the period has not begun
    ASSERT_EQ(RetType(Call("family", 29, {{"id", "0"}})), 0);
    EXPECT_EQ(RetType(Call("family", 29, {{"id", "0"}})), NoBones);
    // The same request and the same answer as before the opening, but for another reason: the
    // period runs now, and this is the player's only dog.
    EXPECT_EQ(RetType(Call("family", 30, moveIn)), BadRequest);  // one dog stays with the player
}

TEST_F(FamilyServer, APictureGoesOnlyToTheFamilysNextVersion) {
    const int id = Found();
    const auto upload = [&](const std::string& path) {
        return Call("file", 4, {{"user_id", std::to_string(me.id)}, {"id", std::to_string(id)}, {"file_path", path}});
    };
    // The family has no picture yet, so its next version is 1 and a path with 2 is refused. The
    // path below has the right version but the wrong first folder, so each line tests one part of
    // the path.
    EXPECT_EQ(RetType(upload(fmt::format("family/0/{}/2/{}.jpg", id, id))), BadRequest);
    EXPECT_EQ(RetType(upload(fmt::format("img/0/{}/1/{}.jpg", id, id))), BadRequest);
}

}  // namespace
}  // namespace sandbox
