// What a row of the travel shop charges: the discount where it is one, rounded down.
#include <gtest/gtest.h>

#include "travel/board/ui/TravelShopUI.h"

namespace tamsel {
namespace {

TEST(TravelShopPrice, ADiscountBelowOneCutsThePriceAndNoneOrNothingKeepsIt) {
    const struct {
        int price;
        float discount;
        int paid;
    } cases[] = {{25, 0.5f, 12},  {25, 0.8f, 20}, {30, 1, 30},  {30, 0, 30},
                 {30, -0.5f, 30}, {10, 1.5f, 15}, {7, 0.75f, 5}};
    for (const auto& [price, discount, paid] : cases) {
        TravelShopItem row;
        row.nPrice = price;
        row.fDiscount = discount;
        EXPECT_EQ(TravelShopUIWrapItemAttr::PayPrice(row), paid) << price << " at " << discount;
    }
}

}  // namespace
}  // namespace tamsel
