/*
 * Loads small XML tables into the language store and reads them back by id and through the text
 * keys, then checks the shipped wordings against the number of values each key declares. The store
 * is static and a load does not clear it, so entries from one load are still there in the next.
 * The last test reads a relative path and has to run from the folder that holds the content.
 */
#include <gtest/gtest.h>

#include "common/Xml.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "lang/LocalLang.h"

namespace tamsel {
namespace {

TEST(LangMgr, LoadsAddAndReplaceButNeverRemove) {
    LangMgr::SetXml(R"(<t><a id="ONE" content="old"/><b id="ONE" content="x\ny\t"/><a id="TWO" content="old"/></t>)");
    LangMgr::SetXml("\uFEFF<t><a id='TWO' content='new'/><a id='' content='lost'/><a id='BARE'/></t>");
    LangMgr::SetXml("");
    // The XML holds a backslash and a letter: backslash n comes back as a line break, while
    // backslash t stays two characters.
    EXPECT_EQ(LangMgr::GetMsgContent("ONE"), "x\ny\\t");
    EXPECT_EQ(LangMgr::GetMsgContent("TWO"), "new");
    EXPECT_EQ(LangMgr::GetMsgContent("one", 5), "");
    EXPECT_EQ(LangMgr::GetMsgProp(""), nullptr);
    EXPECT_NE(LangMgr::GetMsgProp("BARE"), nullptr);
}

TEST(LangMgr, ALoadStopsAtTheFirstNodeThatIsNoEntry) {
    for (const std::string bad : {"<a/>", "<!-- note -->", "loose", "<![CDATA[x]]>", "<?note x?>"}) {
        // The length differs from that of the round before, so the check below cannot be met by a
        // value left over in the store.
        const std::string before = std::to_string(bad.size());
        EXPECT_THROW(LangMgr::SetXml("<t><a id='BEFORE' content='" + before + "'/>" + bad + "<a id='AFTER'/></t>"),
                     engine::Error);
        // A failed load is not rolled back: what came before the bad node stays.
        EXPECT_EQ(LangMgr::GetMsgContent("BEFORE"), before);
        EXPECT_EQ(LangMgr::GetMsgProp("AFTER"), nullptr);
    }
}

TEST(LocalLang, AKeyIsUsableWhereverATextIs) {
    LangMgr::SetXml(R"(<t><a id="GOLD" content="Coins"/><a id="GET_SOME_ITEM" content="{0} {1}"/>
        <a id="STREET_REACH_END" content="end"/><a id="VISIT" content="visit"/><a id="FIND_LEVEL_6" content="six"/></t>)");
    std::string text = LocalLang::GOLD;
    EXPECT_EQ(text, "Coins");
    text = LocalLang::Street::REACH_END;
    text += LocalLang::GOLD;
    EXPECT_EQ("<" + LocalLang::StreetUI::VISIT + ":" + text + LocalLang::GOLD, "<visit:endCoinsCoins");
    EXPECT_EQ(LocalLang::GET_SOME_ITEM(5, LocalLang::GOLD), "5 Coins");
    // A placeholder inside a value is left as it is, not filled in a second time.
    EXPECT_EQ(LocalLang::GET_SOME_ITEM(std::vector<std::string>{"{1}", "b"}), "{1} b");
    EXPECT_THROW(LocalLang::GET_SOME_ITEM(5), engine::Error);
    EXPECT_EQ(LocalLang::FIND_LEVEL(12), "six");
    EXPECT_EQ(LocalLang::FIND_LEVEL(0), "");
}

TEST(Wordings, AskForNoMoreValuesThanTheirCallersPass) {
    // The macros make the list emit one pair for each formatted key and nothing for the other
    // kinds, so texts without values are skipped below.
    const std::map<std::string, size_t> valueCounts = {
#define TEXT_KEY(name)
#define TEXT_ALIAS(name, key)
#define TEXT_FORMAT(name, count) {#name, count},
#define TEXT_GROUP(name)
#define TEXT_GROUP_END
#include "lang/TextKeys.inc"
    };
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator("content/texts")) {
        for (const XmlRow& row : XmlRows(engine::ReadFile(file).value())) {
            const auto count = valueCounts.find(row.Text("id"));
            if (count == valueCounts.end()) continue;
            ++checked;
            for (const char* edition : {"en", "zh"})
                EXPECT_NO_THROW(CommonUtils::Format(row.Text(edition), std::vector<std::string>(count->second)));
        }
    }
    // Fails if no id matched, when the loops would otherwise have proved nothing.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tamsel
