// What the judges say fits their bubbles on the stage: at most three lines at the bubble's width, and in Chinese, where
// a line may break between any two characters, only where the wording itself breaks it, so that no word is cut in two.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Text.h"
#include "common/Xml.h"
#include "engine/device/Files.h"
#include "engine/text/TextLayout.h"

namespace tamsel {
namespace {

// The bubble's label in Scenes/CharmShowTime.
constexpr float BubbleWidth = 180;
constexpr engine::TextStyle BubbleText{.size = 19, .overflow = engine::TextOverflow::Visible};
constexpr int BubbleLines = 3;

TEST(JudgeWords, FitTheirBubblesAndBreakChineseOnlyWhereTheWordingDoes) {
    int checked = 0;
    for (const XmlRow& row : XmlRows(engine::ReadFile("content/texts/charm.xml").value())) {
        const std::string id = row.Text("id");
        if (id.find("_COMMENT_") == std::string::npos) continue;
        ++checked;
        for (const char* edition : {"en", "zh"}) {
            const std::string words = text::Replace(row.Text(edition), "\\n", "\n");
            const engine::TextLayout shown = engine::LayOutText(words, BubbleText, {BubbleWidth, engine::Unlimited});
            EXPECT_LE(shown.lines.size(), BubbleLines) << id << " " << edition;
            if (std::string_view(edition) != "zh") continue;
            const auto breaks = static_cast<size_t>(std::ranges::count(words, '\n'));
            EXPECT_EQ(shown.lines.size(), breaks + 1) << id << ": " << words;
        }
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace tamsel
