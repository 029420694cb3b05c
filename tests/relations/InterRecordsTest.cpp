// The relation records: indexes by value, state and sexes, their names and icons, what replies and the poll build,
// and the cache's validity.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "relations/Relations.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Mine belongs to MyId. His and Hers are a male and a female dog of player 10001, so with my
// female dog they give one pair of each kind.
constexpr int MyId = 20001, Mine = 1, His = 2, Hers = 3;

// Registers the dog with PetDataMgr, where a relation's petData() can find it, and returns it so
// that it can also be given to its owner.
Ptr<PetData> Dog(int id, int owner, SexDef sex) {
    const auto pet = New<PetData>();
    pet->m_nPetId = id;
    pet->userId = owner;
    pet->Sex = sex;
    PetDataMgr::i().AddPetData(pet);
    return pet;
}

// Works on the managers directly, without a server. They are singletons, so the destructor drops
// them and the next test starts with no relations, dogs or player.
class InterRecords : public testing::Test {
protected:
    InterRecords() {
        // The hour matters: four hours earlier is still the same day, while 23:50 on the 14th is
        // yesterday, and matings are counted by the day.
        BaseData::nowServerDateTime = DateTime(2026, 6, 15, 9, 0);
        UserMgr::i().SetMyUserId(MyId);
        const auto me = New<UserData>();
        me->userId = MyId;
        // Only Mine is added to the player. The other two dogs are known to PetDataMgr alone,
        // which is what makes their tables another player's.
        me->AddPetData(Dog(Mine, MyId, SexDef::Female));
        UserMgr::i().SetMyUserData(me);
        Dog(His, 10001, SexDef::Male);
        Dog(Hers, 10001, SexDef::Female);
    }
    ~InterRecords() override {
        InterMgr::Drop();
        PetDataMgr::Drop();
        UserMgr::Drop();
    }

    static InterMgr& Mgr() { return InterMgr::i(); }
    // Wraps the text as a server's reply, so that the parsing can be called without sending a
    // request.
    static Ptr<BaseDto> Reply(const std::string& json) {
        const auto dto = New<InterDto>();
        dto->resposeJSON = JSONObject::Parse(json);
        return dto;
    }
    /// One of my dog's relations as "inter_data_json" holds it.
    static std::string Entry(int other, const std::string& keys) {
        // Doubled braces come out as single ones. The other dog's id is both the key and a field,
        // and the nickname travels in Base64.
        return fmt::format(R"("{0}": {{"pets_id": {0}, "user_id": 10001, "nick_name": "{1}", {2}}})", other,
                           CommonUtils::Base64Encode("Juniper"), keys);
    }
    static std::string PetTable(int pet, const std::string& entries) {
        // The user id is mine whichever dog is named, so a table for a dog that is not mine can be
        // told only by its pets_id.
        return fmt::format(R"({{"pets_id": {0}, "user_id": {1}, "inter_data_json": {{{2}}}}})", pet, MyId, entries);
    }
    // Changes the record the manager itself holds, making it first if the pair is unknown, so
    // later lookups see these values.
    static Ptr<InterData> Pair(int other, int val, int state) {
        const Ptr<InterData> data = Mgr().GetInterData(Mine, other);
        data->val = val;
        data->state = state;
        return data;
    }
};

TEST_F(InterRecords, TheValueGivesTheIndexFromTheTop) {
    // The cases sit on both sides of a threshold, and the threshold itself belongs to the higher
    // index: 14 gives 2 and 15 gives 3. Below the lowest threshold the index stays 0, however far
    // down.
    const std::pair<int, int> cases[] = {{-15, 1}, {-16, 0}, {-1000, 0}, {14, 2}, {15, 3}, {749, 6}, {750, 7}};
    for (const auto& [value, index] : cases) EXPECT_EQ(InterMgr::GetRelationIndexByVal(value), index) << value;
}

TEST_F(InterRecords, StateAndSexesHoldTheTopIndexesBack) {
    // A value of 800 alone would reach index 7. State 3 holds it at 6 and state 2 at 5, and two
    // females without a state stop at 6. The two top levels have names and icons of their own for
    // each kind of pair, with icons ending in _1 for a male and a female and _0 for two of one
    // sex.
    const struct {
        int other, val, state, index;
        const char *name, *icon;
    } cases[] = {
        {His, 800, 3, 6, "IN_LOVING", "bar_sign_5_1"},
        {His, 800, 2, 5, "INTIMAC", "bar_sign_4"},
        {His, 800, 6, 7, "LOVER", "bar_sign_6_1"},
        {Hers, 800, 0, 6, "FOLLOWER", "bar_sign_5_0"},
        {Hers, 800, 7, 7, "FOUNDATION_FRIEND", "bar_sign_6_0"},
        {His, 0, 0, 2, "NORMAL", "bar_sign_1"},
        {His, -20, 0, 0, "ENEMY", "bar_sign_0"},
    };
    for (const auto& [other, val, state, index, name, icon] : cases) {
        const Ptr<InterData> data = Pair(other, val, state);
        EXPECT_EQ(InterMgr::GetRealRelationIndex(*data), index) << val << " " << state;
        EXPECT_EQ(InterMgr::GetInterLevelName(data), TextKey{name}()) << name;
        EXPECT_EQ(InterMgr::GetRelationIconSpriteName(data, data->petData()), icon);
    }
    // Wrapped data that is no relation has no level name, and without the other dog there is no
    // icon. Both give empty text instead of failing.
    EXPECT_EQ(InterMgr::GetInterLevelName(New<TsWrapItemData>()), "");
    EXPECT_EQ(InterMgr::GetRelationIconSpriteName(Pair(His, 0, 0), nullptr), "");
}

TEST_F(InterRecords, AnEmptyCacheCountsAsValidOnlyAfterElevenRefreshes) {
    EXPECT_TRUE(Mgr().GetRecord().IsInvalid());
    // These replies carry no inter_data at all. Ten of them leave the cache invalid and the
    // eleventh settles it, whereas one reply with relations makes it valid at once, as the next
    // test shows.
    for (int n = 0; n < 10; ++n) Mgr().ParseGet(*Reply(R"({"ret_val": "1"})"), true);
    EXPECT_TRUE(Mgr().GetRecord().IsInvalid());
    Mgr().ParseGet(*Reply(R"({"ret_val": "1"})"), true);
    EXPECT_FALSE(Mgr().GetRecord().IsInvalid());
}

TEST_F(InterRecords, ARefreshReadsMyDogsEntriesAndTheDaysMatings) {
    const std::string entries = Entry(His, R"("val": 120, "state": 0, "xxoo_cnt": 3, "xxoo_time": "")") + "," +
                                Entry(Hers, R"("val": 20, "xxoo_cnt": 2, "xxoo_time": "2026-06-14 23:50:00")");
    // Dog 99 gets the very same entries as mine, so its absence afterwards comes from its id and
    // not from its contents.
    Mgr().ParseGet(*Reply(fmt::format(R"({{"inter_data": {{"{}": {}, "99": {}}}}})", Mine, PetTable(Mine, entries),
                                      PetTable(99, entries))),
                   true);
    const Ptr<InterData> his = Mgr().GetInterData(Mine, His);
    EXPECT_EQ(his->val, 120);
    EXPECT_EQ(his->xoCnt, 3);  // an empty time keeps the count
    // The empty time is replaced by one four hours back, 05:00 today, so the three matings still
    // count as today's.
    EXPECT_EQ(his->xoTime, BaseData::nowServerDateTime.AddHours(-4));
    EXPECT_EQ(his->tNickName, "Juniper");
    EXPECT_EQ(his->tUserId, 10001);
    EXPECT_TRUE(his->IsFromServer());
    EXPECT_EQ(Mgr().GetInterData(Mine, Hers)->xoCnt, 0);  // yesterday's
    EXPECT_FALSE(Mgr().GetRecord().interDict.contains(99));
    EXPECT_EQ(Mgr().GetInterRecordOnePet(Mine).Values().size(), 2u);
    EXPECT_FALSE(Mgr().GetRecord().IsInvalid());
}

TEST_F(InterRecords, AnUpdateMergesAndOneForAnotherPlayersDogChangesNothing) {
    Pair(Hers, 30, 0)->fromLocal = "true";
    // An update brings one dog's table directly, while a refresh brings tables keyed by dog id. It
    // names only His, so the value of 30 set for Hers has to survive.
    Mgr().ParseUpd(JsonTable{{"inter_data", JSONObject::Parse(PetTable(Mine, Entry(His, R"("val": 16)")))->Recd()}});
    EXPECT_EQ(Mgr().GetInterData(Mine, His)->val, 16);
    EXPECT_EQ(Mgr().GetInterData(Mine, Hers)->val, 30);
    // His is the owner of this table and is not my dog, so nothing may be stored under his id, not
    // even an empty table.
    Mgr().ParseUpd(JsonTable{{"inter_data", JSONObject::Parse(PetTable(His, Entry(Hers, R"("val": 99)")))->Recd()}});
    EXPECT_FALSE(Mgr().GetRecord().interDict.contains(His));
}

TEST_F(InterRecords, APairUnknownToTheServerIsMadeAndKept) {
    // The lookup creates the missing record and stores it, so asking twice gives the same object.
    // After Del the next lookup makes a fresh one, and a pointer kept from before no longer names
    // the stored record.
    const Ptr<InterData> made = Mgr().GetInterData(Mine, His);
    EXPECT_EQ(made->val, 0);
    EXPECT_EQ(made->state, 0);
    EXPECT_EQ(made->baby, InterConst::BABY_NONE);
    EXPECT_FALSE(made->IsFromServer());
    EXPECT_EQ(Mgr().GetInterData(Mine, His), made);
    Mgr().Del(Mine, His);
    EXPECT_NE(Mgr().GetInterData(Mine, His), made);
}

}  // namespace
}  // namespace tamsel
