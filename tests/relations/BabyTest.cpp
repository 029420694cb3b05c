// The litters as the client keeps them: reading a "get" reply, who may choose and when, which litter is offered next,
// and the adoption's request and reply.
#include <gtest/gtest.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "relations/Relations.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Feeds litters as JSON to the client's BabyMgr and checks what it keeps, whom it lets choose and
// what it offers. The fixture fixes the player's id and the server's time, and stands in for the
// screen by answering IsChoosing and noting each litter that OfferBaby hands over. The manager,
// the user and the clock are shared by the whole program, so each test sets them anew.
constexpr int Me = 20001, Other = 20002;

class Babies : public testing::Test {
protected:
    Babies() {
        UserMgr::i().SetMyUserId(Me);
        BaseData::nowServerDateTime = DateTime(2024, 5, 15, 12, 0, 0);
        BabyMgr::OfferBaby.Connect([this](const Ptr<BabyData>& litter) { offered.push_back(litter->babyId); });
        BabyMgr::IsChoosing.Connect([this] { return choosing; });
    }
    // The handlers hold `this`, so they must be disconnected before the fixture goes. Dropping the
    // managers keeps one test's litters and player out of the next.
    ~Babies() override {
        BabyMgr::OfferBaby.Disconnect();
        BabyMgr::IsChoosing.Disconnect();
        BabyMgr::Drop();
        UserMgr::Drop();
    }

    /// A litter of newborns 301 and 302, born `daysAgo`, in which `baby` names the first chooser.
    static std::string Litter(int userId, int tUserId, int baby, double daysAgo = 0, int adoptUser = 0,
                              int adoptPet = 0) {
        // The age is counted back from the fixed server time, so 2.9 and 3.1 days fall exactly on
        // either side of a three-day limit.
        const DateTime born = BaseData::nowServerDateTime.AddDays(-daysAgo);
        return fmt::format(R"({{"user_id": {}, "t_user_id": {}, "baby": {}, "adopt_user_id": {}, "adopt_pets_id": {},
            "birth_time": "{}", "pets_data": {{"301": {{"pets_id": 301}}, "302": {{"pets_id": 302}}}}}})",
                           userId, tUserId, baby, adoptUser, adoptPet, born.ToString("yyyy-MM-dd HH:mm:ss"));
    }
    // Reads one litter without putting it among the manager's waiting ones.
    static Ptr<BabyData> Parse(const std::string& litter) {
        return BabyMgr::ParseBabyData(JSONObject::Parse(fmt::format(R"({{"x": {}}})", litter))->Recd().Table("x"));
    }
    // `litters` is the inside of the JSON object: pairs of a quoted litter id and its record, or
    // nothing for an empty reply.
    void Get(const std::string& litters) {
        BabyMgr::i().Parse(
            JSONObject::Parse(fmt::format(R"({{"baby_data": {{"baby_data_json": {{{}}}}}}})", litters))->Recd());
    }

    std::vector<int> offered;
    bool choosing = false;
};

TEST_F(Babies, AMinuteBringsOnlyAFedWateredAndHealthyMotherNearerTheBirth) {
    // Each later case changes one thing in the first. One point below full health already stops
    // the count, and a mother at 0 does not go below it.
    const struct {
        const char* name;
        int eat, drink, health, before, after;
    } cases[] = {
        {"fed, watered and well", 50, 50, PetConst::MAX_HEALTH, 10, 9},
        {"hungry", 0, 50, PetConst::MAX_HEALTH, 10, 10},
        {"thirsty", 50, 0, PetConst::MAX_HEALTH, 10, 10},
        {"sick", 50, 50, PetConst::MAX_HEALTH - 1, 10, 10},
        {"due", 50, 50, PetConst::MAX_HEALTH, 0, 0},
    };
    for (const auto& c : cases) {
        PetData mother;
        mother.m_eat.SetMax(100);
        mother.m_drink.SetMax(100);
        mother.m_health.SetMax(PetConst::MAX_HEALTH);
        mother.m_eat.SetValue(c.eat);
        mother.m_drink.SetValue(c.drink);
        mother.m_health.SetValue(c.health);
        mother.babyTime = c.before;
        BabyMgr::CarryOneMinute(mother);
        EXPECT_EQ(mother.babyTime, c.after) << c.name;
    }
}

TEST_F(Babies, WhoMayChooseAndWhen) {
    // With 8 the owner in `user_id` chooses first, with 9 the one in `t_user_id`.
    EXPECT_TRUE(Parse(Litter(Me, Other, 8))->CanChoose());
    EXPECT_TRUE(Parse(Litter(Other, Me, 9))->CanChoose());
    EXPECT_FALSE(Parse(Litter(Other, Me, 8, 2.9))->CanChoose());
    EXPECT_TRUE(Parse(Litter(Other, Me, 8, 3.1))->CanChoose());
    // This player has adopted already, so neither the first choice nor the ten days give another.
    EXPECT_FALSE(Parse(Litter(Me, Other, 8, 10, Me, 301))->CanChoose());

    // Born just now, yet the second chooser need not wait: the first has taken 301, which leaves
    // 302.
    const Ptr<BabyData> rest = Parse(Litter(Other, Me, 8, 0, Other, 301));
    EXPECT_TRUE(rest->CanChoose());
    ASSERT_EQ(rest->GetValidPetDatas().size(), 1u);
    EXPECT_EQ(rest->GetValidPetDatas()[0]->m_nPetId, 302);
    EXPECT_TRUE(rest->HasAdopt(nullptr));
}

TEST_F(Babies, ALitterWithoutNewbornsOrUnderIdZeroIsDropped) {
    // Litter 5 has no newborns and litter 0 no usable id, so only 6 stays. Its `babyId` comes from
    // the key, as the record itself holds none.
    Get(fmt::format(R"("5": {{"user_id": {}}}, "0": {}, "6": {})", Me, Litter(Me, Other, 8), Litter(Me, Other, 8)));
    ASSERT_EQ(BabyMgr::i().Waiting().size(), 1u);
    const Ptr<BabyData> litter = BabyMgr::i().Waiting().Get(6);
    EXPECT_EQ(litter->babyId, 6);
    EXPECT_EQ(litter->petDatas.size(), 2u);
    Get("");  // an empty reply leaves the waiting litters
    EXPECT_EQ(BabyMgr::i().Waiting().size(), 1u);
}

TEST_F(Babies, LittersInWhichThePlayerChoosesFirstAreOfferedFirst) {
    // Only in litter 2 does this player choose first. The others are offered as well, although
    // their three days are not over.
    Get(fmt::format(R"("1": {}, "2": {}, "3": {})", Litter(Other, Me, 8), Litter(Me, Other, 8), Litter(Other, Me, 8)));
    choosing = true;
    // While a choice is open nothing is offered, and no litter loses its turn by it.
    BabyMgr::i().Check();
    EXPECT_TRUE(offered.empty());
    choosing = false;
    // Each check offers one litter. The fourth finds none left, so a litter is not offered twice.
    for (int n = 0; n < 4; ++n) BabyMgr::i().Check();
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 1}));
}

TEST_F(Babies, TheAdoptionNamesTheNewbornInBase64) {
    BabyDto dto;
    dto.msg = BabyConst::MSG_VAL;
    dto.cmd = BabyConst::CMD_ADOPT;
    dto.petId = 301;
    dto.babyId = 6;
    dto.petName = "Pip";
    const JsonTable sent = dto.GetSendJSONObject()->Sent();
    EXPECT_EQ(sent.Int("pets_id"), 301);
    EXPECT_EQ(sent.Int("baby_id"), 6);
    // The three bytes of "Pip" make exactly four Base64 characters, so there is no padding.
    EXPECT_EQ(sent.Text("pets_name"), "UGlw");
    dto.petName.clear();
    EXPECT_EQ(dto.GetSendJSONObject()->Sent().Text("pets_name"), "");
    dto.cmd = BabyConst::CMD_GET;
    // A "get" leaves the newborn out, even though the DTO still holds its id.
    EXPECT_FALSE(dto.GetSendJSONObject()->Sent().Has("pets_id"));
}

}  // namespace
}  // namespace tamsel
