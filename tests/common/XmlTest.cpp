/*
 * Pins down how the XML readers, the registry of named objects and the configuration loader treat
 * small inputs. Several checks turn on the difference between an attribute that is absent and one
 * that is empty. The registry and the dirty words are static state, so the order of statements
 * within a test matters.
 */
#include "common/Xml.h"

#include <gtest/gtest.h>

#include "common/BeanFactory.h"
#include "common/CommonUtils.h"
#include "common/TsCfgMgr.h"

namespace tamsel {
namespace {

TEST(Xml, RowsOutliveTheTextAndSkipComments) {
    // The text is a temporary that dies with this statement, so the rows must hold whatever the
    // later lines read.
    const auto rows = XmlRows(std::string("\uFEFF<!-- a --><t><!-- b --><r id='1F' n='' s='1,2.5'><k/></r><r/></t>"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Hex("id"), 31);
    // An empty attribute reads as 0; the default 7 applies only where the attribute is absent, as
    // in the second row.
    EXPECT_EQ(rows[0].Int("n", 7), 0);
    EXPECT_EQ(rows[1].Int("n", 7), 7);
    EXPECT_EQ(rows[0].Floats("s"), (std::vector{1.f, 2.5f}));
    EXPECT_TRUE(rows[1].Floats("s").empty());
    EXPECT_EQ(rows[0].Children("k").size(), 1u);
    EXPECT_EQ(XMLFactory::GetNodeList(rows[0], "/t/r[@id]").size(), 1u);
    EXPECT_TRUE(XMLFactory::GetNodeList(XmlRow(), "r").empty());
    for (const char* bad : {"", "text", "<t><r></t>"}) EXPECT_THROW(XmlRows(bad), engine::Error) << bad;
}

struct Record {
    std::string id, name;
    static constexpr XMLFieldAttribute<Record> XmlFields[] = {{"id", &Record::id, true}, {"name", &Record::name}};
};

TEST(Xml, FillsMarkedMembers) {
    Record record;
    std::string key;
    XMLFactory::ParseXML(XMLFactory::ParseXML("<r id='4' name='Rex'/>"), record, key);
    EXPECT_EQ(key, "4");
    EXPECT_EQ(record.name, "Rex");
}

TEST(BeanFactory, KeepsOneObjectPerKeyUntilLogout) {
    BeanFactory::PutBean<Record>("record");
    const auto first = BeanFactory::GetInstance<Record>("record");
    EXPECT_EQ(BeanFactory::GetInstance<Record>("record"), first);
    EXPECT_THROW(BeanFactory::GetInstance<int>("record"), engine::Error);
    EXPECT_FALSE(BeanFactory::GetInstance<Record>("unknown"));
    BeanFactory::LogoutGC();
    EXPECT_NE(BeanFactory::GetInstance<Record>("record"), first);
}

TEST(TsCfgMgr, ASecondFileChangesOnlyWhatItNames) {
    TsCfgMgr cfg;
    cfg.serverOrigin = "http://host:1/";
    const char* server = "<c><http_server val='{server}/a' iphone='b'/></c>";
    cfg.SetXml(server);
    cfg.SetXml("<c><ver val='1.2.10'/><language val='KR'/><socket_port val='9'/><dirty_words val='a,,b'/></c>");
    // Checked before the third file, whose empty val clears this static list. The empty word
    // between the commas counts too.
    EXPECT_EQ(CommonUtils::dirtyWords.size(), 3u);
    cfg.SetXml("<c><socket_port val=''/><server_chk_interval val=''/><dirty_words val=''/><other val='1'/></c>");

    const TsCfgData& data = cfg.tsCfgData;
    EXPECT_EQ(data.httpServer, "http://host:1/a");
    EXPECT_EQ(data.intVer, 1210);
    EXPECT_EQ(data.lang, Lang::KR);
    // The third file's empty port leaves the 9 from the second, whereas its empty interval reads
    // as 0.
    EXPECT_EQ(data.socketPort, 9);
    EXPECT_EQ(data.serverNetChkInterval, 0);
    EXPECT_TRUE(CommonUtils::dirtyWords.empty());
    EXPECT_EQ(TsCfgMgr::GetLangEnum("es"), Lang::US);

    cfg.isIPhone = true;
    cfg.SetXml(server);
    EXPECT_EQ(data.httpServer, "b");
}

}  // namespace
}  // namespace tamsel
