// The charm show's outfit score: its three parts, the score text, and the two kinds of competition.
#include <gtest/gtest.h>

#include "beauty/Beauty.h"
#include "shop/BagIdxMgr.h"
#include "world/items/BagItem.h"
#include "world/items/StdItem.h"

namespace tamsel {
namespace {

// The defaults are neutral: all-match in season and style, with no quality and no copies. A test
// therefore names just the fields that its score depends on.
struct Garment {
    ClothesSeason season = ClothesSeason::AllMatch;
    ClothesStyle style = ClothesStyle::AllMatch;
    int quality = 0;
    int rarity = 0;
};

PetPrimpMgr::Outfit Dress(std::initializer_list<Garment> garments) {
    PetPrimpMgr::Outfit outfit;
    int n = 0;
    for (const Garment& garment : garments) {
        // Each garment gets a definition of its own and an id counted up from 10300101. The ids
        // must differ, because the copies sold are looked up by item id.
        const auto std = New<StdItem>();
        std->mClothSeason = garment.season;
        std->mClothStyle = garment.style;
        std->mQuality = garment.quality;
        std->mPrimaryRarity = garment.rarity;
        const auto item = New<BagItem>(std::to_string(10300100 + ++n));
        item->SetStd(std);
        outfit.push_back(item);
    }
    return outfit;
}

class CharmScore : public testing::Test {
protected:
    // Dress hands out the same ids in each test, so copies counted in BagIdxMgr by one test would
    // raise the rarity count of the garments of another.
    ~CharmScore() override {
        PetPrimpMgr::Drop();
        BagIdxMgr::Drop();
    }
    PetPrimpMgr& primp = PetPrimpMgr::i();
};

TEST_F(CharmScore, QualityIsFiveTimesTheSum) {
    // (3 + 7) * 5 = 50.
    EXPECT_EQ(PetPrimpMgr::GetQualityScore(Dress({{.quality = 3}, {.quality = 7}})), 50);
    EXPECT_EQ(PetPrimpMgr::GetQualityScore({}), 0);
}

TEST_F(CharmScore, MatchCountsSeasonsAndStyleSets) {
    using enum ClothesStyle;
    constexpr auto Summer = ClothesSeason::Summer, Winter = ClothesSeason::Winter;
    // An all-match theme scores every outfit alike.
    EXPECT_FLOAT_EQ(
        PetPrimpMgr::GetMatchScore(Dress({{Winter, KEAI}, {Summer, XIHA}}), ClothesSeason::AllMatch, AllMatch), 2500);

    const auto outfit = Dress({{Summer, RIHAN}, {Summer, AllMatch}, {ClothesSeason::AllMatch, SHUNV}});
    EXPECT_EQ(PetPrimpMgr::GetMatchedSeasonNum(outfit, Summer), 2);
    EXPECT_EQ(PetPrimpMgr::GetUnmatchedSeasonNum(outfit, Summer), 1);  // an all-season garment is no summer one
    // Three garments give one match and one clash, so a garment can also count as neither. The
    // unmatched number can't be had by taking the matched one from the total.
    EXPECT_EQ(PetPrimpMgr::GetMatchedStyleNum(outfit, XIHA), 1);
    EXPECT_EQ(PetPrimpMgr::GetUnmatchedStyleNum(outfit, XIHA), 1);
    // The three matches, two of season and one of style, make up for the two clashes, one of each,
    // and the score stays at 2500, the same as under an all-match theme.
    EXPECT_FLOAT_EQ(PetPrimpMgr::GetMatchScore(outfit, Summer, XIHA), 2500);

    // The sets are not symmetric: ladylike clashes with chic, chic does not clash with ladylike.
    EXPECT_EQ(PetPrimpMgr::GetUnmatchedStyleNum(Dress({{.style = SHUNV}}), RUILISHISHANG), 1);
    EXPECT_EQ(PetPrimpMgr::GetUnmatchedStyleNum(Dress({{.style = RUILISHISHANG}}), SHUNV), 0);

    // Three garments that clash in both season and style take 900 off 2500, which is 300 a
    // garment. The sum is in floats, hence the tolerance.
    const auto clash = Dress({{Winter, XIHA}, {Winter, XIHA}, {Winter, XIHA}});
    EXPECT_NEAR(PetPrimpMgr::GetMatchScore(clash, Summer, SHUNV), 1600, 0.001);
}

TEST_F(CharmScore, RarityPointsFollowTheBands) {
    // The cases stand on both sides of each band's edge. A further copy costs 1 point up to 10
    // copies, 0.5 up to 30, 0.2 up to 100, and less in each later band. For example, 30 copies
    // give 81 and 31 give 80.8. Zero, negative numbers and anything past 20000 give 0.
    const struct {
        int n;
        float points;
    } bands[] = {{-3, 0},        {0, 0},       {1, 100},        {10, 91},     {11, 90.5}, {30, 81},       {31, 80.8},
                 {100, 67},      {101, 66.93}, {300, 53},       {301, 52.98}, {1000, 39}, {1001, 38.993}, {3000, 25},
                 {3001, 24.998}, {10000, 11},  {10001, 10.999}, {20000, 1},   {20001, 0}};
    for (const auto& [n, points] : bands) EXPECT_NEAR(PetPrimpMgr::RarityPoints(n), points, 1e-4) << n;
}

TEST_F(CharmScore, RarityAddsTheCopiesSoldAndAveragesOverEveryItem) {
    EXPECT_FLOAT_EQ(PetPrimpMgr::GetRarityScores({}), 0);
    // The score is the mean of the points times 50. One item gives 100 and the other 0, so the
    // result is 100 / 2 * 50 = 2500.
    auto outfit = Dress({{.rarity = 1}, {.rarity = 0}});
    // An item of no copies adds nothing and still halves the mean.
    EXPECT_FLOAT_EQ(PetPrimpMgr::GetRarityScores(outfit), 100.f / 2 * 50);

    // Nine copies are added to the second item's own rarity of 0. Nine lies in the first band and
    // gives 92 points, so the score becomes (100 + 92) / 2 * 50 = 4800.
    BagIdxMgr::i().AddBagIdx(New<BagIdxData>(BagIdxData{.itemId = outfit[1]->sId, .allCnt = 9}));
    EXPECT_FLOAT_EQ(PetPrimpMgr::GetRarityScores(outfit), (100.f + 92) / 2 * 50);
}

TEST_F(CharmScore, TheTotalTextJoinsThePartsWithSevenDigits) {
    // Two garments of quality 40 and 50, of which 1 and 2 exist, under an all-match theme.
    const auto outfit = Dress({{.quality = 40, .rarity = 1}, {.quality = 50, .rarity = 2}});
    const std::string text = primp.GetPrimpTotalScores(nullptr, &outfit, DressingCompetitionType::SHOWTIME);
    EXPECT_EQ(text, "450_2500_4975_7925");
    const auto scores = PrimpScores::Parse(text);
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->quality, 450);
    EXPECT_FLOAT_EQ(scores->total, 7925);

    // Rounding to seven digits turns 1599.9998 into 1600 and hides the float error of a match
    // score. Trailing zeros and a bare decimal point are left out.
    EXPECT_EQ((PrimpScores{0, 1599.9998f, 0.5f, 12.25f}.ToText()), "0_1600_0.5_12.25");
    // A text with a part too few, or with one that is no number, gives no scores at all rather
    // than some of them.
    EXPECT_FALSE(PrimpScores::Parse("1_2_3"));
    EXPECT_FALSE(PrimpScores::Parse("1_x_3_4"));
}

TEST_F(CharmScore, TheShowMatchesTheThemeAndTheMirrorItsOwnValues) {
    using enum ClothesStyle;
    // One garment of quality 2 and one copy: quality 10 and rarity 5000 stay the same in the
    // checks below, and only the match part changes. Here season and style both match, which adds
    // 200 to 2500.
    const auto outfit = Dress({{ClothesSeason::Winter, YINGLUN, 2, 1}});
    primp.mainSeaon = ClothesSeason::Winter;
    primp.mainStyle = YINGLUN;
    EXPECT_EQ(primp.GetPrimpTotalScores(nullptr, &outfit, DressingCompetitionType::SHOWTIME), "10_2700_5000_7710");

    // The season comes first and the style second. The manager's winter theme is still set but has
    // no say here; both values now clash with the garment, so the match part is 2500 - 300 = 2200.
    const std::vector<int> summerHipHop{static_cast<int>(ClothesSeason::Summer), static_cast<int>(XIHA)};
    EXPECT_EQ(primp.GetPrimpTotalScores(nullptr, &outfit, DressingCompetitionType::MAGICALCHEST, summerHipHop),
              "10_2200_5000_7210");
    // The mirror needs both values. With one alone, or without an outfit, the text is empty, which
    // differs from a score of zeros.
    EXPECT_EQ(primp.GetPrimpTotalScores(nullptr, &outfit, DressingCompetitionType::MAGICALCHEST, {2}), "");
    EXPECT_EQ(primp.GetPrimpTotalScores(nullptr, nullptr, DressingCompetitionType::SHOWTIME), "");
    // Another kind scores no match at all.
    EXPECT_EQ(primp.GetPrimpTotalScores(nullptr, &outfit, static_cast<DressingCompetitionType>(3)), "10_0_5000_5010");
}

}  // namespace
}  // namespace tamsel
