/*
 * Checks the functions that handle text from outside before it is used as a path, a name, markup
 * or a log line. Paths and names are refused when unfit, markup is made literal, and secrets are
 * masked before a line reaches the log.
 */
#include "common/Guards.h"

#include <gtest/gtest.h>

#include "common/Secrets.h"
#include "engine/text/TextLayout.h"
#include "tests/common/LogCapture.h"

namespace tamsel {
namespace {

using namespace std::literals;

TEST(Guards, APathStaysInItsFolder) {
    EXPECT_EQ(ConfinedPath("/data", "res/a..b.png"), "/data/res/a..b.png");
    // A leading slash does not lead out of the folder. Empty and "." parts vanish, and a trailing
    // slash is kept.
    EXPECT_EQ(ConfinedPath("/data/", "/etc//./x/"), "/data/etc/x/");
    // The sv suffix keeps the zero byte in the last text; as a plain C string it would end after
    // "a" and pass.
    for (const auto bad : {""sv, "."sv, ".."sv, "a/../../b"sv, "..\\b"sv, "c:b"sv, "a\0b"sv})
        EXPECT_FALSE(ConfinedPath("/data", bad)) << bad;
    // With an empty folder the joined path would start at the root.
    EXPECT_FALSE(ConfinedPath("", "etc/passwd"));
}

TEST(Guards, NamesAndTextsCarryNoMeaning) {
    for (const char* good : {"20110002", "head_1-a.jpg"}) EXPECT_TRUE(IsPlainName(good)) << good;
    for (const char* bad : {"", "..", ".a", "a/b", "a b"}) EXPECT_FALSE(IsPlainName(bad)) << bad;

    const std::string typed = "[ff0000]red[-]";
    // Stripping removes real markup, so finding the typed tag afterwards shows that it had been
    // made literal.
    EXPECT_NE(engine::StripMarkup(LiteralText(typed)).find("ff0000]red"), std::string::npos);
    EXPECT_EQ(LiteralHtml("<a href=\"x\">&"), "&lt;a href=&quot;x&quot;&gt;&amp;");
}

TEST(Secrets, AreMaskedByKeyInEveryNotation) {
    // Quoted values keep their quotes and the escapes of their nesting level, and bare numbers
    // become bare stars. A list is masked to its real end, not to the bracket inside its string. A
    // value cut off is masked to the end of the line, and an empty one stays.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"user_name":"amy", "pwd":"a\"b\\", "cmd":"1"})", R"({"user_name":"***", "pwd":"***", "cmd":"1"})"},
        {R"({"login_rand":123, "idcard":4})", R"({"login_rand":***, "idcard":***})"},
        {R"({"p":"{\"plat_token\":\"a\\\"b\", \"n\":1}"})", R"({"p":"{\"plat_token\":\"***\", \"n\":1}"})"},
        {R"({"pay_data":["a]", {"b":1}], "n":1})", R"({"pay_data":***, "n":1})"},
        {"cookie_user_id=7;cookie_login_rand=99;cookie_ver=231",
         "cookie_user_id=7;cookie_login_rand=***;cookie_ver=231"},
        {"?trade_pwd=a b&n=1", "?trade_pwd=***&n=1"},
        {"[A.B] oldPwd : a b,c, user : amy", "[A.B] oldPwd : ***, user : amy"},
        {R"({"token":"cut off)", R"({"token":"***)"},
        {R"({"pwd":"", "sign_id":3} bad password . )", R"({"pwd":"", "sign_id":3} bad password . )"},
    };
    for (const auto& [line, masked] : cases) EXPECT_EQ(MaskSecrets(line), masked);
}

TEST(DebugTool, PrintsMaskedLinesInDebugBuildsOnly) {
    LogCapture log;
    DebugTool::LogError("[A.B] pwd : {}", "hunter2");
    // Warnings are not printed even in a debug build, so the capture holds just the error.
    DebugTool::LogWarning("never");
    EXPECT_EQ(log.Take(), std::vector<std::string>{"[A.B] pwd : ***"});
    EXPECT_TRUE(engine::TakeCaughtErrors().empty());

    DebugTool::Init(false);
    DebugTool::Log("quiet");
    DebugTool::LogError("quiet");
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
}  // namespace tamsel
