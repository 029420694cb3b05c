// The mating game: its rates with two decimals, the tip of the runes put in, and a game tapped to the top that
// conceives at a certain rate.
#include <gtest/gtest.h>

#include "relations/Relations.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/items/BagItem.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Rounding would turn 99.999 into 100.00 and promise a certainty that is not there. 5.1 is stored
// as slightly less than 5.1, so a bare cut would show 5.09 where 5.10 is expected.
TEST(MatingRates, ShowTwoDecimalsCutNotRounded) {
    for (const auto& [rate, text] : std::vector<std::pair<double, std::string>>{
             {5, "5.00"}, {5.1, "5.10"}, {12.349, "12.34"}, {99.999, "99.99"}, {100, "100.00"}})
        EXPECT_EQ(PetBirthUI::RateText(rate), text) << rate;
}

// Puppies breed true only if both parents have the same breed and neither is mixed. A mixed parent
// on either side is enough to end that, whatever its number.
TEST(MatingSigns, GoOnlyWherePuppiesCanBeOfMixedBreed) {
    struct Parent {
        int breed, mixed;
    };
    for (const auto& [mine, other, trueBred] : std::vector<std::tuple<Parent, Parent, bool>>{
             {{1, 0}, {1, 0}, true}, {{1, 0}, {2, 0}, false}, {{1, 1}, {1, 0}, false}, {{1, 0}, {1, 2}, false}}) {
        PetData a, b;
        a.SetPetType(mine.breed);
        a.hunXue = mine.mixed;
        b.SetPetType(other.breed);
        b.hunXue = other.mixed;
        EXPECT_EQ(PetBirthUI::BreedsTrue(a, b), trueBred) << mine.breed << "/" << mine.mixed << " " << other.breed;
    }
}

// The pair's state and its rate of 100 must be in the sandbox before the wait, as the client
// fetches them during it. That rate takes chance out of the game's outcome.
class Mating : public testing::Test {
protected:
    Mating() {
        driver.Run("include parts/new-player.drive");
        driver.Run("sandbox inter set 29 12 state 6");
        driver.Run("sandbox inter set 29 12 baby 6");
        driver.Run("sandbox inter set 29 12 baby_rate 100");
        driver.Wait(20);  // the relations come fifteen seconds into the game
    }
    static Ptr<BagItem> Rune(const std::string& id) { return New<BagItem>(id); }

    drive::Driver driver;
};

// Runes ending in the same type digits are summed, 10 and 15 giving 25, while those of types 001
// and 002 stay apart in the order given. An empty slot is null and adds nothing.
TEST_F(Mating, TheRuneTipAddsTheSharesOfOneTypeAndListsTwoTypes) {
    EXPECT_EQ(PetBirthUI::RuneTip(Rune("21202001"), nullptr), "+10%");
    EXPECT_EQ(PetBirthUI::RuneTip(nullptr, Rune("21203001")), "+15%");
    EXPECT_EQ(PetBirthUI::RuneTip(Rune("21202001"), Rune("21203001")), "+25%");
    EXPECT_EQ(PetBirthUI::RuneTip(Rune("21202001"), Rune("21203002")), "+10%，+15%");
}

TEST_F(Mating, AGameTappedToTheTopConceivesAtACertainRate) {
    const Ptr<InterData> pair = InterMgr::i().GetInterData(29, 12);
    ASSERT_TRUE(pair);
    // The table can be missing as a whole or lack the row, so both are checked before at() is
    // used.
    const auto* row = InterMgr::i().GetXmlDataDic(InterConst::MATING_TYPE);
    ASSERT_TRUE(row && row->contains(InterConst::MATING_ID));
    PetBirthUI::OpenUI(pair, row->at(InterConst::MATING_ID));
    driver.Run("until visible PetBirthUI");
    driver.Run("expect sound Audio/Music/baby");
    driver.Run("forget");
    // The number of taps needed is not fixed, so there is room for 150. Once the tip shows, the
    // remaining rounds tap nothing.
    driver.Run("repeat 150\nif no visible TipUI then tap PetBirthUI/btnBeat\nend");
    driver.Run("expect request inter 14");
    // The success text can be expected outright only because the fixture set the rate to 100.
    driver.Run("expect text TipUI @XXOO_SUCC_HINT");
    driver.Run("shot conceived.png");
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
