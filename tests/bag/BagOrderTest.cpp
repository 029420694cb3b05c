// How the bag window orders a tab: the cells hold the oldest entries by id, the overflow follows by age.
#include <gtest/gtest.h>

#include "bag/ui/BagUI.h"

namespace tamsel {
namespace {

Ptr<BagItem> Entry(const std::string& id, int minute) {
    auto item = New<BagItem>(id);
    item->createDateTime = DateTime(2026, 6, 1, 10, minute);
    return item;
}

std::vector<std::string> Ids(const BagItems& list) {
    std::vector<std::string> ids;
    for (const auto& item : list) ids.push_back(item->sId);
    return ids;
}

TEST(BagOrder, WithRoomTheEntriesGoByIdDigitsFirst) {
    BagItems list = {Entry("2010a001", 1), Entry("20100003", 2), Entry("20100001", 3)};
    BagUI::CompareAndRepostion(list, 15);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"20100001", "20100003", "2010a001"}));
}

TEST(BagOrder, BeyondTheRoomTheNewestFollowInTheOrderTheyCame) {
    BagItems list;
    for (int k = 0; k < 17; ++k) list.push_back(Entry(fmt::format("201000{:02}", 16 - k), k));
    BagUI::CompareAndRepostion(list, 15);
    ASSERT_EQ(list.size(), 17u);
    EXPECT_EQ(list[0]->sId, "20100002");  // the oldest fifteen, 16 down to 2, by id
    EXPECT_EQ(list[14]->sId, "20100016");
    EXPECT_EQ(list[15]->sId, "20100001");  // then the two newest, oldest first
    EXPECT_EQ(list[16]->sId, "20100000");
}

TEST(BagOrder, AnEmptyTabStaysEmpty) {
    BagItems list;
    BagUI::CompareAndRepostion(list, 15);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace tamsel
