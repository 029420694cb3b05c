// Rich text: the mark-up that the chat writes, read back, and laid out within a width by a device's measures.
#include <gtest/gtest.h>

#include "engine/richtext/RichText.h"
#include "engine/text/Utf8.h"

namespace engine::rich {
namespace {

/// Ten units a character, a blank four, lines of twenty.
class FixedFont final : public Font {
public:
    int LineSpacing() override { return 20; }
    int WhiteSize() override { return 4; }
    std::pair<int, int> Measure(std::string_view text) override {
        // Counts characters and not bytes, so an ideograph of three bytes is 10 wide like a
        // letter.
        return {static_cast<int>(DecodeUtf8(text).size()) * 10, 20};
    }
    void Draw(Node&, Box, Rgba, std::string_view, const std::string&) override {}
};

class FixedImage final : public Image {
public:
    int Width() override { return 30; }
    int Height() override { return 30; }
    void Draw(Node&, Box, Rgba, const std::string&) override {}
};

class FixedDevice final : public Device {
public:
    // Gives the same font for any face and size, so a change of size in the mark-up splits the
    // text without changing its measures. The reference is to a member, so the device has to
    // outlive what uses it.
    Font& LoadFont(const std::string&, int, bool, bool) override { return font; }
    Image& LoadImage(const std::string&, int) override { return image; }
    FixedFont font;
    FixedImage image;
};

TEST(RichText, ReadsWhatTheChatWrites) {
    // Covers quoted and bare attribute values, blanks after the equals sign, escaped characters,
    // and a last paragraph that is never closed.
    const auto paragraphs = Parse(
        "<p align=left><a href='00001a'><img src='ParkUIAtlas/VIP3'><font size= 32   color=#EC7D18>Ma&lt;p&gt;:</font>"
        "<font size= 32  color=white>a&amp;b&nbsp;&quot;&#39;</font></a></p><p align=right>next");
    ASSERT_EQ(paragraphs.size(), 2u);
    const std::vector<rich::Run>& runs = paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].isImage);
    EXPECT_EQ(runs[0].text, "ParkUIAtlas/VIP3");
    EXPECT_EQ(runs[0].fps, -1);
    EXPECT_EQ(runs[0].link, "00001a");
    EXPECT_EQ(runs[1].text, "Ma<p>:");
    EXPECT_EQ(runs[1].size, 32);
    EXPECT_EQ(runs[1].color, (Rgba{0xEC, 0x7D, 0x18, 255}));
    EXPECT_EQ(runs[1].face, "default");
    // The non-breaking space stays U+00A0 and does not become an ordinary blank.
    EXPECT_EQ(runs[2].text, "a&b\u00a0\"'");
    EXPECT_EQ(runs[2].color, Rgba{});
    EXPECT_EQ(paragraphs[1].align, Align::Right);
    EXPECT_TRUE(paragraphs[1].runs[0].link.empty()) << "a link ends with its tag";
}

TEST(RichText, BreaksAtBlanksBetweenIdeographsAndInsideLongWords) {
    FixedDevice device;
    // Puts each piece's y before its text, so pieces with the same number share a line.
    const auto lines = [&](const std::string& markup, int width) {
        std::vector<std::string> texts;
        const auto paragraphs = Parse(markup);
        for (const Placed& piece : LayOut(paragraphs, width, device).pieces)
            texts.push_back(std::to_string(piece.box.y) + ":" + piece.text);
        return texts;
    };
    // Even with blanks of 4 the three words need 20 + 4 + 20 + 4 + 20 = 68, so the last one wraps
    // and the blank at the break is dropped.
    EXPECT_EQ(lines("ab cd ef", 60), (std::vector<std::string>{"0:ab cd", "20:ef"}));
    // A new font starts a new piece on the same line, and the blank between belongs to neither
    // text.
    EXPECT_EQ(lines("ab <font size=9>cd</font>", 100), (std::vector<std::string>{"0:ab", "0:cd"}));
    EXPECT_EQ(lines("一二三四五", 30), (std::vector<std::string>{"0:一二三", "20:四五"}));
    EXPECT_EQ(lines("abcdefgh", 30), (std::vector<std::string>{"0:abc", "20:def", "40:gh"}));
    EXPECT_EQ(lines("<p>a</p><p>b</p>", 100), (std::vector<std::string>{"0:a", "20:b"}));
    const auto paragraphs = Parse("<p align=right>ab</p>");
    // Aligned right, 20 units of text in 100 start at 80.
    EXPECT_EQ(LayOut(paragraphs, 100, device).pieces.at(0).box.x, 80);
}

TEST(RichText, AnImageTakesItsSizeInTheLine) {
    FixedDevice device;
    const auto paragraphs = Parse("<img src='A/b'>ab");
    const Laid laid = LayOut(paragraphs, 100, device);
    ASSERT_EQ(laid.pieces.size(), 2u);
    EXPECT_EQ(laid.pieces[1].box.x, 30);
    // The image is taller than the font's line of 20 and sets the height of the whole line.
    EXPECT_EQ(laid.height, 30);
}

}  // namespace
}  // namespace engine::rich
