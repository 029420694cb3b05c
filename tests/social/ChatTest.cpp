// The room's chat: the mark-up of its lines, the word filter, the checks on a peer's voice message, the tables of faces
// and bubbles, the log's hundred lines of which it shows fifty, and the device that draws them.
#include <regex>

#include <gtest/gtest.h>

#include "common/JSONObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/richtext/RichTextView.h"
#include "engine/widgets/Label.h"
#include "social/Social.h"
#include "social/chat/WidgetDevice.h"
#include "tools/drive/Driver.h"
#include "world/user/UserData.h"

namespace tamsel {
namespace {

// All but the name stays at its default, which is why the lines below carry the badge VIP0.
UserData Named(const std::string& name) {
    UserData user;
    user.m_NickName = name;
    return user;
}

TEST(ChatText, LinesAreTheTemplatesWithTheWordsAsTyped) {
    // The table is static, so words left by another test could otherwise mask the text expected
    // here.
    CharactersFilter::FilterTable.clear();
    const ChatTextBuilder builder("Robin");
    // Names and words are escaped before they enter the mark-up: "Ma<b>ple" must show its brackets
    // and not turn bold.
    EXPECT_EQ(builder.GetChatText(Named("Ma<b>ple"), "a&b"),
              "<p align=left><img src='ParkUIAtlas/VIP0'><font size= 32   color=#EC7D18>Ma&lt;b&gt;ple:</font>"
              "<font size= 32  color=#976639>a&amp;b </font></p>");
    // A voice line is wrapped in a link whose target is the clip's number, filled up with zeros to
    // six digits: "ff" becomes "0000ff".
    EXPECT_EQ(builder.GetChatVoice(Named("Maple"), ChatTextBuilder::VOICE_ICON, "ff", "2 \""),
              "<p align=left><a href='0000ff'><img src='ParkUIAtlas/VIP0'><font size= 32   color=#EC7D18>Maple:</font>"
              "<font size= 32   color=#976639><img src='ParkUIAtlas/voice'>&nbsp;&nbsp;2 &quot;</font></a></p>");
    EXPECT_EQ(ChatTextBuilder::LinkText("ffffff"), "ffffff");
    EXPECT_EQ(ChatTextBuilder::LinkText("1a"), "00001a");
    EXPECT_EQ(ChatTextBuilder::VipBadge(8), "");
    const std::string long150(150, 'x');
    // Of 150 letters 100 remain. The first check finds them right before the closing tag, the
    // second makes sure that no longer run is there.
    EXPECT_NE(builder.GetChatText(Named("M"), long150).find(std::string(100, 'x') + " <"), std::string::npos);
    EXPECT_EQ(builder.GetChatText(Named("M"), long150).find(std::string(101, 'x')), std::string::npos);
}

TEST(ChatText, TheFilterMasksEachWordInTheTablesOrder) {
    // An entry without "str" adds no word, so "zz" passes unchanged below.
    CharactersFilter::SetXml(R"(<F><W str="ab"/><W other="zz"/></F>)");
    EXPECT_EQ(CharactersFilter::FilterCharacters("xabyab"), "x**y**");
    EXPECT_EQ(CharactersFilter::FilterCharacters("zz"), "zz");
    // Words are masked one after another, each on the result of those before. With "abc" first,
    // "abcd" becomes "***d"; with "bc" first it becomes "a**d", in which "abc" is no longer found.
    CharactersFilter::SetXml(R"(<F><W str="abc,bc"/></F>)");
    EXPECT_EQ(CharactersFilter::FilterCharacters("abcd"), "***d");
    CharactersFilter::SetXml(R"(<F><W str="bc,abc"/></F>)");
    EXPECT_EQ(CharactersFilter::FilterCharacters("abcd"), "a**d");
    // One star stands for one character and not for one byte: these two characters take six bytes
    // in UTF-8.
    CharactersFilter::SetXml(R"(<F><W str="笨蛋"/></F>)");
    EXPECT_EQ(CharactersFilter::FilterCharacters("你笨蛋"), "你**");
    CharactersFilter::FilterTable.clear();
}

TEST(ChatVoice, APeersAnnouncementIsCheckedBeforeAnythingIsDownloaded) {
    // Appends the change after the valid fields, so a changed key stands twice in the JSON. The
    // cases rely on the parser keeping the later value.
    const auto sound = [](const std::string& changes) {
        std::string json = R"({"user_id": 10001, "record_file": "record/10001/record_3", "record_send_count": 1,
            "record_data_idx": 0, "record_cnt": 25, "record_data_len": 16000, "record_data_length": 3750)";
        return ChatAction::IsSoundAnnouncement(JSONObject::Parse(json + changes + "}")->Recd());
    };
    EXPECT_TRUE(sound(""));
    // Each entry spoils one field of an announcement that is otherwise accepted. The file must lie
    // in the sender's own folder, so 10002 fails for user 10001; and with one part in all, index 1
    // is already out of range.
    const char* unsound[] = {
        R"(, "record_file": "xml/cfg_item")",
        R"(, "record_file": "record/10002/record_3")",
        R"(, "record_file": "record/10001/../x")",
        R"(, "record_cnt": -1)",
        R"(, "record_cnt": 20000)",
        R"(, "record_data_len": 640)",
        R"(, "record_data_length": 16001)",
        R"(, "record_send_count": 0)",
        R"(, "record_send_count": 251)",
        R"(, "record_data_idx": 1)",
        R"(, "record_cnt": "25x")",
    };
    for (const char* change : unsound) EXPECT_FALSE(sound(change)) << change;
}

TEST(ChatVoice, PartsAreJoinedAsTheyComeAndTheMessageIsWholeWithAll) {
    ArrayDataCombiner combiner(4, 2);
    const std::vector<float> second{3, 4}, first{1, 2};
    EXPECT_FALSE(combiner.SetDataPart(1, second));
    EXPECT_TRUE(combiner.SetDataPart(0, first));
    // The parts stand in the order of their arrival, not of their index: part 1 came first, so its
    // 3 and 4 lead.
    EXPECT_EQ(combiner.Data(), (std::vector<float>{3, 4, 1, 2}));
}

TEST(ChatVoice, AClipHoldsTenSecondsAtMost) {
    // Twelve seconds are cut to ten, while a shorter recording keeps its length and is not filled
    // up.
    const std::vector<float> twelve(ChatConst::FREQUENCY * 12, 0.5f), three(ChatConst::FREQUENCY * 3, 0.5f);
    EXPECT_FLOAT_EQ(ChatAction::MakeClip(twelve, "long")->Length(), 10);
    EXPECT_FLOAT_EQ(ChatAction::MakeClip(three, "short")->Length(), 3);
}

TEST(ChatVoice, ItsSecondsAreWhatTheClipHoldsAtMost) {
    constexpr std::size_t second = ChatConst::FREQUENCY;
    // The claimed length is a peer's word, so it is held between zero and what the samples last,
    // ten seconds at most: a claim of 30 with twelve seconds of samples gives 10, and a claim of 4
    // with one second gives 1.
    const struct {
        float claimed;
        std::size_t samples;
        float heard;
    } cases[] = {{2.5f, 3 * second, 2.5f}, {30, 10 * second, 10}, {30, 12 * second, 10},
                 {4, second, 1},           {-3, second, 0},       {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ChatAction::HeardSeconds(c.claimed, c.samples), c.heard) << c.claimed << " " << c.samples;
}

TEST(ChatTables, FacesAndBubbleStyles) {
    // An id that is no number reads as 0, and its face stays in the table.
    const auto faces = FacePrototypeTable::ReadFaces(R"(<F><Face id="abc" iconName="a"/><Face id="2"/></F>)");
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0]->id, 0);
    BubbleMgr bubbles;
    // A fractional size is rounded up, 10.2 to 11, and a style without a size gets 1 by 1.
    bubbles.SetXml(R"(<B><Bubble id="1" size="10.2,20"/><Bubble id="4" vip="3"/></B>)");
    EXPECT_EQ(bubbles.StyleOf(1)->size, Vec2(11, 20));
    EXPECT_EQ(bubbles.StyleOf(4)->size, Vec2(1, 1));
    EXPECT_EQ(bubbles.StyleOf(9)->id, 1) << "a type without a style draws style 1";
}

class ChatLog : public testing::Test {
protected:
    /// The window alone, as a room's scene opens it.
    ChatLog() {
        driver.Run("include parts/new-player.drive");
        chat = ChatUI::AddUI();
    }
    // The full stop after the number keeps the search in Shows() exact: "line5." is not found
    // within "line51.".
    void Add(int from, int to) {
        for (int n = from; n <= to; ++n) chat->AddText(maple, fmt::format("line{}.", n), true);
    }
    bool Shows(int n) const { return chat->ShownMarkup().find(fmt::format("line{}.", n)) != std::string::npos; }

    drive::Driver driver;
    Ref<ChatUI> chat;
    UserData maple = Named("Maple");
};

TEST_F(ChatLog, ItShowsTheLastFiftyAndDropsFiftyAtATime) {
    Add(1, 1);
    EXPECT_EQ(chat->html->GetKeep(), engine::RichTextView::Keep::Top) << "the first line keeps the top";
    // The log now holds 51 lines and shows the last fifty of them, 2 to 51.
    Add(2, 51);
    EXPECT_EQ(chat->html->GetKeep(), engine::RichTextView::Keep::Bottom);
    EXPECT_FALSE(Shows(1));
    EXPECT_TRUE(Shows(2) && Shows(51));
    Add(52, 101);
    EXPECT_EQ(chat->LineCount(), 51);
    EXPECT_FALSE(Shows(51));
    EXPECT_TRUE(Shows(52) && Shows(101));
    EXPECT_EQ(chat->AddText(maple, "", true), "") << "an empty line is none";
    EXPECT_EQ(chat->LineCount(), 51);
}

TEST_F(ChatLog, TheStripOpensIntoTheBigView) {
    driver.Wait(0.5);
    EXPECT_EQ(chat->html->Size(), Vec2(740, 80));
    chat->ClickChatContent();
    // A second click during the movement must be ignored; were it taken, the view would turn back
    // to the strip.
    chat->ClickChatContent();  // while it moves
    EXPECT_EQ(chat->html->Size(), Vec2(740, 280));
    driver.Wait(1);
    EXPECT_FALSE(chat->chatContentSmall());
}

TEST_F(ChatLog, VoiceLinesAreNumberedAndTheirNumbersPlay) {
    // No clip is needed to write the line. It takes the next number, 1, which its link carries as
    // "000001".
    chat->AddVoice(maple, nullptr, 2.5f, true);
    EXPECT_EQ(chat->audioClipIndex(), 1);
    EXPECT_NE(chat->ShownMarkup().find("href='000001'"), std::string::npos);
    EXPECT_NE(chat->ShownMarkup().find("2 &quot;"), std::string::npos) << "2.5 s rounds half to even";
    chat->AddVoice(maple, nullptr, 3.5f, false);
    EXPECT_EQ(chat->audioClipIndex(), 1) << "without refresh nothing moves";
    EXPECT_EQ(chat->LineCount(), 1);
}

TEST_F(ChatLog, AVoiceLineShowsThePointerOverItAndTheFingerOnIt) {
    chat->AddVoice(maple, nullptr, 2, true);
    driver.Wait(0.2);
    Ref<engine::Label> run;
    // Some of the line's links may sit on nodes without a label, such as its images, so the loop
    // keeps the last link that has one.
    for (const auto& link : chat->html->ContentRoot()->GetComponentsInChildren<engine::RichTextLink>(Search::All))
        if (const auto label = link->GetNode().GetComponent<engine::Label>()) run = label;
    ASSERT_TRUE(run) << "the line's words are a link";
    // Taken before the pointer arrives, since both later colours are judged against it.
    const engine::Color normal = run->GetColor();
    run->onHover(true);
    EXPECT_EQ(run->GetColor(), engine::Color::Hex(0xFF4444));
    run->onPress(true);
    // The pressed colour is half of the normal one and not of the hover colour, with the alpha
    // unchanged.
    EXPECT_EQ(run->GetColor(), engine::Color(normal.r / 2, normal.g / 2, normal.b / 2, normal.a));
    run->onPress(false);
    run->onHover(false);
    EXPECT_EQ(run->GetColor(), normal);
}

TEST_F(ChatLog, TheDeviceMakesEachFontAndImageOnceAndDrawsAClock) {
    WidgetDevice device;
    // Fonts come back by reference, so equal addresses prove that one object is reused. A change
    // in a single style flag has to give another font.
    engine::rich::Font& plain = device.LoadFont("default", 32, false, false);
    EXPECT_EQ(&device.LoadFont("default", 32, false, false), &plain);
    EXPECT_NE(&device.LoadFont("default", 32, true, false), &plain);
    // A space has a width of its own but the height of a full character, so a line of blanks does
    // not collapse.
    EXPECT_EQ(plain.Measure(" "), std::make_pair(plain.WhiteSize(), plain.Measure("国").second));
    EXPECT_TRUE(WidgetFont::IsZh(U'国'));
    EXPECT_FALSE(WidgetFont::IsZh(char32_t{0x9FA6}));

    // Images are kept by name alone: -1 and 8 as second argument give the same clock.
    engine::rich::Image& clock = device.LoadImage("#TIME", -1);
    EXPECT_EQ(&device.LoadImage("#TIME", 8), &clock);
    EXPECT_EQ(std::make_pair(clock.Width(), clock.Height()), std::make_pair(120, 20));
    const Ref<engine::Node> root = engine::Node::Create("root", chat->html->ContentRoot());
    // The rectangle counts y downwards while the scene counts it upwards, so 20 becomes -20 in the
    // label's position below.
    clock.Draw(*root, {10, 20, 120, 20}, {}, "");
    const auto shown = root->GetComponentsInChildren<engine::Label>(Search::All);
    ASSERT_EQ(shown.size(), 1u);
    // The time differs on each run, so only its form is checked, down to the milliseconds.
    EXPECT_TRUE(std::regex_match(shown.front()->Text(), std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d)")))
        << shown.front()->Text();
    EXPECT_EQ(shown.front()->GetNode().LocalPosition(), Vec3(10, -20, 0));
}

TEST(ChatBubble, ItStandsOnTheScreenAndClearOfTheChatWindow) {
    // Pixels with y upwards on a 1024 x 768 screen: the row along the foot, the log's strip over it.
    const Rect room = Rect::Between({8, 8}, {904, 760});
    // With y upwards a rectangle's top edge is y + height: the row ends at 160 and the log at 288.
    // The hidden one is empty and must not push the bubble.
    const Rect bar{160, 104, 700, 56}, log{112, 200, 800, 88}, hidden{};
    const Rect bubble{400, 0, 240, 80};
    // At 120 the bubble meets the row and rises to 160 + 8 = 168, where it meets the log and rises
    // on to 288 + 8 = 296. The log is listed first there, so one pass in list order would miss it.
    // In the last case the lift would put the top at 838, over the room's 760, so the room wins.
    const struct {
        const char* what;
        float y;
        std::vector<Rect> covered;
        Vec2 move;
    } cases[] = {
        {"clear of the window, the faces hidden", 300, {bar, log, hidden}, {0, 0}},
        {"over the log", 230, {bar, log}, {0, 288 + 8 - 230}},
        {"over the row, then the log", 120, {log, bar}, {0, 288 + 8 - 120}},
        {"below the row", 10, {bar, log}, {0, 0}},
        {"lifted, but kept on the screen", 700, {{0, 650, 1024, 100}}, {0, 760 - 780}},
    };
    for (const auto& [what, y, covered, move] : cases) {
        Rect at = bubble;
        at.y = y;
        EXPECT_EQ(ChatContentCtrl::MoveIntoView(at, {.room = room, .below = covered, .gap = 8}), move) << what;
    }
    // The bubble's right edge is 800 + 240 = 1040, so it moves left by 136 to end at 904.
    EXPECT_EQ(ChatContentCtrl::MoveIntoView({800, 300, 240, 80}, {.room = room, .gap = 8}), Vec2(904 - 1040, 0))
        << "clear of the buttons on the right";
}

TEST(ChatBubble, ItKeepsUnderWhatIsDrawnOverheadAndOffTheDogItSpeaksFor) {
    // The display's row along the top, and a player's card hanging a little lower in the middle.
    const Rect room = Rect::Between({8, 8}, {904, 760});
    // The row's lower edge is at 636 and the card's at 580. Less the gap of 8 and the bubble's
    // height of 80, the bubble may stand at 548 under the row and at 492 under the card.
    const Rect bar{0, 636, 1024, 132}, card{412, 580, 200, 70};
    const ChatContentCtrl::Keep keep{.room = room, .overhead = {bar, card}, .gap = 8};
    // The dog matters only once something overhead presses the bubble down. In the fourth case the
    // bubble goes to the dog's right, 180 + 80 + 8 = 268, where it reaches under the card and so
    // stands at 492. In the fifth the left side, 410 - 8 - 240 = 162, ends at 402, short of the
    // card at 412, so 548 is low enough.
    const struct {
        const char* what;
        Rect at, dog, where;
    } cases[] = {
        {"at rest over its dog", {300, 400, 240, 80}, {380, 300, 80, 90}, {300, 400, 240, 80}},
        {"at rest, though a tall dog reaches up into it",
         {300, 400, 240, 80},
         {380, 350, 80, 100},
         {300, 400, 240, 80}},
        {"pressed down by the top, clear of its dog", {100, 560, 240, 80}, {180, 420, 80, 100}, {100, 548, 240, 80}},
        {"pressed down onto its dog: beside it, where the screen has room",
         {100, 580, 240, 80},
         {180, 500, 80, 100},
         {268, 492, 240, 80}},
        {"under the card: beside its dog, on the side clear of the card",
         {328, 560, 240, 80},
         {410, 480, 76, 100},
         {162, 548, 240, 80}},
        {"no room beside its dog: pressed down", {8, 580, 896, 80}, {416, 500, 80, 100}, {8, 492, 896, 80}},
    };
    for (const auto& [what, at, dog, where] : cases) {
        // A copy for each case, so that one dog does not stay behind for the next, nor for the
        // check after the loop.
        ChatContentCtrl::Keep over = keep;
        over.speaker = dog;
        const Vec2 move = ChatContentCtrl::MoveIntoView(at, over);
        EXPECT_EQ(Rect(at.x + move.x, at.y + move.y, at.width, at.height), where) << what;
    }
    // The bubble's top is at 560, and with the gap 568, still under the card's edge at 580.
    EXPECT_EQ(ChatContentCtrl::MoveIntoView({392, 480, 240, 80}, keep), Vec2(0, 0)) << "the card is no matter below it";
}

}  // namespace
}  // namespace tamsel
