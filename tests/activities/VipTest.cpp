// VIP: the privilege tables and the lists of levels that the window shows.
#include <gtest/gtest.h>

#include "activities/Activities.h"

namespace tamsel {
namespace {

class Vip : public testing::Test {
protected:
    ~Vip() override { VipMgr::Drop(); }
};

TEST_F(Vip, TablesKeepTheLastRowOfALevelAndBreakLines) {
    VipMgr::i().SetXml(R"(<v><r type="1" level="1" privilege="a\nb"/><r type="1" level="1" privilege="c"/>
        <r type="2" level="1" privilege="s"/><r level="2" privilege="no type"/><r type="1" privilege="no level"/></v>)");
    ASSERT_TRUE(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 1));
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 1)->strPrivilege, "c");
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_SUPER_VIP, 2)->strPrivilege, "no type") << "without a type: SVIP";
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 0)->strPrivilege, "no level");
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 7), nullptr);
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_TIP_NOT_VIP, 1), nullptr);
    VipMgr::i().SetXml(R"(<v><r type="1" level="3" privilege="x\ny"/></v>)");
    EXPECT_EQ(VipLogic::GetVipItem(E_VIP_TYPE::E_NORMAL_VIP, 3)->strPrivilege, "x\ny");
}

std::vector<int> Levels(const std::vector<Ptr<TsWrapItemData>>& rows) {
    std::vector<int> levels;
    for (const auto& row : rows) levels.push_back(std::dynamic_pointer_cast<VipUIWrapItemData>(row)->item->nLv);
    return levels;
}

TEST_F(Vip, ListsShowLevelsOneToTheNumberOfRowsAndAreKept) {
    EXPECT_TRUE(VipLogic::GetVipInfo(E_VIP_TYPE::E_SUPER_VIP).empty()) << "before the table, and not kept empty";
    VipMgr::i().SetXml(R"(<v><r type="2" level="1"/><r type="2" level="2"/><r type="2" level="3"/>
        <r type="2" level="5"/></v>)");
    EXPECT_EQ(Levels(VipLogic::GetVipInfo(E_VIP_TYPE::E_SUPER_VIP)), (std::vector<int>{1, 2, 3}))
        << "four rows list the levels 1 to 4 that there are";
    VipMgr::i().SetXml(R"(<v><r type="2" level="4"/></v>)");
    EXPECT_EQ(Levels(VipLogic::GetVipInfo(E_VIP_TYPE::E_SUPER_VIP)), (std::vector<int>{1, 2, 3})) << "kept";
    EXPECT_TRUE(VipLogic::GetVipInfo(E_VIP_TYPE::E_TIP_VALID_DATE).empty());
}

}  // namespace
}  // namespace tamsel
