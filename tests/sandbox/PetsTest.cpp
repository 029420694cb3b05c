/*
 * Follows a player's dogs from the first choice through hunger, illness and growth to depot,
 * lending and transfer. Dogs are added and inspected with text controls in the player's name,
 * while the actions under test go through the "pets" and "user" calls. Time is moved by hand, by
 * setting the clock or with a skip control, so needs and waiting times come out as exact numbers.
 */
#include "sandbox/modules/pets/Pets.h"

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {

class Pets : public SandboxTest {
protected:
    std::string AddDog() { return Text(Control(fmt::format("as {} pet add husky", me.id)), "pets_id"); }
    Json Record(const std::string& pet) { return Control(fmt::format("as {} pet show {}", me.id, pet)); }
    int Inner(const std::string& pet, const char* key) { return Int(Record(pet)["pets_data_json"], key); }
    Json PetsOfUser(int userId) { return Call("pets", 1, {{"t_user_id", std::to_string(userId)}})["pets_data"]; }
};

TEST_F(Pets, TheFirstDogIsChosenOnce) {
    const Fields choice = {{"type", "1"}, {"pets_sex", "1"}, {"pets_name", ToBase64("Rex")}};
    // Before the choice the player is already listed with a dog of type 0. The choice works once;
    // a second one is refused.
    EXPECT_EQ(Int(PetsOfUser(me.id).front(), "type"), 0);
    Json chosen = Call("pets", 2, choice)["pets_data"];
    EXPECT_EQ(Text(chosen["pets_data_json"]["skin"], "base"), "1f100001");
    EXPECT_EQ(Int(Control("show user")["user_data"], "main_pets_type"), 1);
    EXPECT_NE(RetType(Call("pets", 2, choice)), 0);
}

TEST_F(Pets, ANameTakesWhatTheEnglishEditionLetsAPlayerType) {
    const std::string dog = AddDog();
    const auto rename = [&](const std::string& name) {
        return RetType(Call("pets", 4, {{"pets_id", dog}, {"pets_name", ToBase64(name)}}));
    };
    // This name has exactly 20 characters and the one ending in "Dog" has 21. The Chinese name has
    // 10 characters but takes 30 bytes in UTF-8, so a limit of 20 bytes would wrongly refuse it.
    EXPECT_EQ(rename("Biscuit the Great Do"), 0);
    EXPECT_EQ(Text(Record(dog), "pets_name"), ToBase64("Biscuit the Great Do"));
    EXPECT_EQ(rename("\u997c\u5e72\u997c\u5e72\u997c\u5e72\u997c\u5e72\u997c\u5e72"), 0);
    EXPECT_NE(rename("Biscuit the Great Dog"), 0);
}

TEST_F(Pets, NeedsFallHoweverOftenTheyAreRead) {
    const std::string dog = AddDog();
    // Twelve steps of 100 seconds make 1200. If each reading rounded the small loss away and
    // stored the result, the needs would never fall.
    for (int i = 0; i < 12; ++i) {
        now = now + 100;
        Record(dog);
    }
    EXPECT_EQ(Inner(dog, "eat"), 40);
    EXPECT_EQ(Inner(dog, "clean"), 90);
    EXPECT_EQ(Inner(dog, "emotion"), 85);
}

TEST_F(Pets, ANeglectedDogFallsIllAndSleepsItOff) {
    const std::string dog = AddDog();
    const Fields which = {{"pets_id", dog}};
    Call("pets", 8, which);  // a healthy dog's sleep must not count for a later illness
    Control("skip 1d");
    EXPECT_EQ(Inner(dog, "health"), 100);
    Control("skip 2d");
    EXPECT_LT(Inner(dog, "health"), 100);
    // Command 9 is refused although the dog was put to sleep before it fell ill: that sleep does
    // not count.
    EXPECT_NE(RetType(Call("pets", 9, which)), 0);

    Control("pet fill");
    Json stroked = Call("pets", 18, {{"pets_id", dog}, {"emotion", "180"}})["pets_data"][dog];
    EXPECT_NE(Text(stroked["pets_data_json"], "sick_sleep_time"), "");
    // After 50 minutes the sleep is too short; with 10 more it reaches the full hour, and health
    // is back at 100.
    Control("skip 50m");
    EXPECT_NE(RetType(Call("pets", 9, which)), 0);
    Control("skip 10m");
    EXPECT_EQ(RetType(Call("pets", 9, which)), 0);
    EXPECT_EQ(Inner(dog, "health"), 100);
}

TEST_F(Pets, ExperienceMakesADogGrow) {
    const std::string dog = AddDog();
    // One point short of level 11 the dog still has scale 1. The single point added by the call
    // carries it over the line, to scale 2.
    Control(fmt::format("pet set exp {}", ExpOfLevel(11) - 1));
    EXPECT_EQ(Inner(dog, "fbx_scale"), 1);
    const Json grown = Call("user", 10, {{"pets_id", dog}, {"exp", "1"}})["pets_data"][dog];
    EXPECT_EQ(Int(grown, "level"), 11);
    EXPECT_EQ(Int(grown, "fbx_scale"), 2);
}

TEST_F(Pets, OneDogAlwaysStaysAtHome) {
    const std::string first = AddDog(), second = AddDog();
    // Giving up both dogs at once is refused, and so is sending away the first while the second is
    // out.
    EXPECT_NE(RetType(Call("pets", 21, {{"pets_id", first + "_" + second}})), 0);
    EXPECT_EQ(RetType(Call("pets", 13, {{"100", second}})), 0);
    EXPECT_NE(RetType(Call("pets", 13, {{"100", first}})), 0);
    EXPECT_EQ(RetType(Call("pets", 13, {{"2", second}})), LevelTooLow);
    Control("skip 9d");
    EXPECT_EQ(RetType(Call("pets", 13, {{"1", second}})), 0);
    EXPECT_EQ(Inner(second, "eat"), 50);  // the depot has looked after it

    EXPECT_EQ(RetType(Call("pets", 21, {{"pets_id", first}})), 0);
    EXPECT_EQ(Text(Control("show user")["user_data"], "main_pets_id"), second);
    // Two dogs were added and one was given up, which leaves one: the dog of type 0 from the start
    // is not counted beside them.
    EXPECT_EQ(PetsOfUser(me.id).size(), 1u);
}

TEST_F(Pets, AResidentLendsADogForTwelveHours) {
    const Json theirs = PetsOfUser(OfficialUserId);
    const auto foster = [&](const Json& pet) {
        return Call("pets", 6, {{"t_user_id", std::to_string(OfficialUserId)}, {"t_pets_id", Text(pet, "pets_id")}});
    };
    EXPECT_FALSE(theirs.back()["pets_data_json"].contains("send_code"));
    // The official user's first dog cannot be borrowed, but the last can, and its listing shows no
    // send_code. It makes two dogs for the player until the 12 hours are over.
    EXPECT_NE(RetType(foster(theirs.front())), 0);
    EXPECT_EQ(Int(foster(theirs.back())["money_data"], "bind_money"), 15);
    EXPECT_EQ(PetsOfUser(me.id).size(), 2u);
    Control("skip 12h");
    EXPECT_EQ(PetsOfUser(me.id).size(), 1u);
}

TEST_F(Pets, ATransferNeedsTheCodeAndConsent) {
    const std::string main = AddDog(), spare = AddDog();
    const Player other = NewPlayer();
    const auto ask = [&](const std::string& pet) {
        return RetType(CallAs(other.id, "pets", 10, {{"send_code", Text(Record(pet)["pets_data_json"], "send_code")}}));
    };
    const Fields consent = {{"pets_id", spare}, {"t_user_id", std::to_string(other.id)}};
    // The main dog's code is refused even when it is right. For the spare one the order matters:
    // consent before any request finds no record, and neither does consent given by the asker.
    // Only the owner's consent after the request moves the dog.
    EXPECT_EQ(ask(main), 1);
    EXPECT_EQ(RetType(Call("pets", 11, consent)), NoRecord);
    EXPECT_EQ(ask(spare), 0);
    EXPECT_EQ(RetType(CallAs(other.id, "pets", 11, consent)), NoRecord);
    EXPECT_EQ(RetType(Call("pets", 11, consent)), 0);
    EXPECT_TRUE(PetsOfUser(other.id).contains(spare));
    EXPECT_FALSE(PetsOfUser(me.id).contains(spare));
}

}  // namespace sandbox
