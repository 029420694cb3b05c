// The magical mirror: the grade stamp of a score, and the score read from the outfit scorer's text.
#include <gtest/gtest.h>

#include "activities/Activities.h"

namespace tamsel {
namespace {

TEST(Mirror, AScoreGetsTheStampOfItsGrade) {
    const std::pair<int, const char*> stamps[] = {{0, "C"},     {5000, "C"},  {5001, "B"},  {10000, "B"},
                                                  {15000, "A"}, {15001, "S"}, {20000, "S"}, {20001, "SS"}};
    for (const auto& [score, grade] : stamps)
        EXPECT_EQ(MagicalMirrorUI::StampOf(score), std::string("Mirror/show_word_") + grade) << score;
}

TEST(Mirror, TheScoreIsTheTotalWithoutItsFraction) {
    EXPECT_EQ(MagicalMirrorUI::ScoreOf("40_2500_118.5_1234.9"), 1234);
    EXPECT_EQ(MagicalMirrorUI::ScoreOf("0_2500_0_2500"), 2500);
    EXPECT_EQ(MagicalMirrorUI::ScoreOf(""), 0) << "the scorer's text for no outfit";
}

}  // namespace
}  // namespace tamsel
