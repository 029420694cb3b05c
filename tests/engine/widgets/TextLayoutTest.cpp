/*
 * Lays out text with the real fonts and compares the lines, sizes and caret places that come back.
 * Each line is a range in the layout's list of characters, and a helper turns the ranges back into
 * strings. Widths are either multiples of the 20 units an ideograph takes at size 20, or measured
 * from a sample, so the tests need no Latin glyph widths. The decoding of UTF-8 and the placing of
 * punctuation, which the layout builds on, are tested first.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const TextLine& line : layout.lines) {
        std::u32string text;
        // The end is exclusive, and the range keeps the blank or line break that closes the line,
        // so the expected strings contain them too.
        for (size_t i = line.begin; i < line.end; ++i) text += layout.characters[i].character;
        lines.push_back(EncodeUtf8(text));
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return LayOutText(text, {.size = 20}).size.x;
}

TEST(Utf8, KeepsGoodTextAndReplacesEachBadByte) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé狗🐕")), "aé狗🐕");
    // A sequence that is cut short, an overlong form and an encoded surrogate each give one
    // replacement for every byte, so the decoder goes on with the very next byte.
    EXPECT_EQ(DecodeUtf8("\xE7\x8B"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAFz"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

// The middle of a character's ink at 40 pixels to the em, from the pen.
float InkMiddle(FontWeight weight, char32_t character) {
    // The size is counted in quarters of a pixel: 160 is 40 pixels, the same scale the advances
    // are multiplied by below.
    const GlyphBitmap bitmap = Font::Get(weight).Rasterise({.character = character, .quarterSize = 160});
    return static_cast<float>(bitmap.left) + static_cast<float>(bitmap.width) / 2;
}

TEST(Font, DrawsTheFullWidthQuestionAndExclamationMarksInTheMiddleOfTheirCell) {
    for (const FontWeight weight : {FontWeight::Bold, FontWeight::Medium}) {
        Font& font = Font::Get(weight);
        const float cell = font.Advance(U'狗') * 40;
        for (const char32_t mark : std::u32string_view(U"？！：；")) {
            EXPECT_FLOAT_EQ(font.Advance(mark) * 40, cell);
            EXPECT_NEAR(InkMiddle(weight, mark), cell / 2, 1.5f) << EncodeUtf8({&mark, 1});
        }
        // The comma and the full stop keep the corner that Chinese sets them in.
        for (const char32_t mark : std::u32string_view(U"，。"))
            EXPECT_LT(InkMiddle(weight, mark), cell / 3) << EncodeUtf8({&mark, 1});
    }
}

TEST(TextLayout, BreaksLinesAsEachScriptExpects) {
    // At 60 wide three ideographs fit, yet 好 moves down with its comma because the comma may not
    // lead a line. A word wider than the line is split, and a width of 0 still places one
    // character on each line. A closing line break leaves an empty last line, and empty text has
    // one empty line.
    const struct {
        std::string text;
        float width;
        Lines lines;
    } cases[] = {
        {"good dog sits", WidthOf("good dog"), {"good dog ", "sits"}},
        {"小狗很可爱", 60, {"小狗很", "可爱"}},
        {"小狗好，坐下", 60, {"小狗", "好，坐", "下"}},  // a comma never starts a line
        // One character alone ends no paragraph, unless the line before would be left so.
        {"从背包里挑一件东西，或者选一只狗狗。", 180, {"从背包里挑一件东", "西，或者选一只", "狗狗。"}},
        {"小狗好，\n坐下", 60, {"小狗", "好，\n", "坐下"}},
        {"好\n坐", 60, {"好\n", "坐"}},
        // Chinese parts between any two characters, but never inside a number, a Latin word or a count.
        {"每天18点开门", WidthOf("每天1"), {"每天", "18点", "开门"}},
        {"送给Biscuit一根骨头", WidthOf("送给Bisc"), {"送给", "Biscuit", "一根", "骨头"}},
        {"骨头×50个", WidthOf("骨头×5"), {"骨头", "×50个"}},
        {"the dog’s bowl", WidthOf("the dog’"), {"the ", "dog’s ", "bowl"}},
        {"「好的」，走吧", WidthOf("「好的"), {"「好", "的」，", "走吧"}},
        {"mmmmm", WidthOf("mmm"), {"mmm", "mm"}},
        {"a\n\nb\n", Unlimited, {"a\n", "\n", "b\n", ""}},
        {"ab", 0, {"a", "b"}},
        {"", 100, {""}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(LinesOf(LayOutText(each.text, {.size = 20}, {each.width, Unlimited})), each.lines);
}

TEST(TextLayout, ShrinksFirstAndCutsWhenThatIsNotEnough) {
    const TextStyle style{.size = 20, .maxLines = 1};
    const TextLayout shrunk = LayOutText("小狗很可爱", style, {80, Unlimited});
    EXPECT_EQ(LinesOf(shrunk), Lines{"小狗很可爱"});
    // Five characters need 100 units at size 20, so fitting them into 80 takes 16.
    EXPECT_NEAR(shrunk.fontSize, 16, 0.01);

    // Ten characters would have to shrink to 8, which is too far, so the text is cut instead.
    const TextLayout cut = LayOutText("小狗很可爱小狗很可爱", style, {80, Unlimited});
    EXPECT_TRUE(cut.isCut);
    EXPECT_TRUE(LinesOf(cut).at(0).ends_with("..."));
    EXPECT_LE(cut.size.x, 80);

    // With Ellipsis the size stays at 20: the 50 units of height hold two lines of 25, and the
    // dots end the second.
    const TextLayout dotted = LayOutText("小狗很可爱小狗", {.size = 20, .overflow = TextOverflow::Ellipsis}, {60, 50});
    EXPECT_EQ(LinesOf(dotted), (Lines{"小狗很", "可爱..."}));
}

TEST(TextLayout, ReadsMarkupOnlyWhenAskedAndNeverInEscapedText) {
    // Colours nest: after the green ends, c is red again. The third closing tag has nothing left
    // to close and vanishes, while [zz] is no colour and stays as text.
    const std::string text = "[ff0000]a[00FF00]b[-]c[-][-]d[zz]";
    EXPECT_EQ(LinesOf(LayOutText(text, {})), Lines{text});

    const TextLayout marked = LayOutText(text, {.markup = true});
    EXPECT_EQ(LinesOf(marked), Lines{"abcd[zz]"});
    EXPECT_EQ(marked.characters[1].rgb, 0x00ff00u);
    EXPECT_EQ(marked.characters[2].rgb, 0xff0000u);
    EXPECT_FALSE(marked.characters[3].rgb);

    EXPECT_EQ(StripMarkup(EscapeMarkup(text)), text);
}

TEST(TextLayout, FindsEveryCaretPlaceFromItsPosition) {
    const TextLayout layout = LayOutText("good dog\n坐下 sit\n", {.size = 20}, {70, Unlimited});
    // Runs up to and including the size, as the caret may also stand after the last character,
    // here on the empty line that the final break leaves.
    for (size_t index = 0; index <= layout.characters.size(); ++index)
        EXPECT_EQ(layout.CaretAt(layout.CaretPosition(index) + glm::vec2(0, 5)), index);
}

}  // namespace
}  // namespace engine
