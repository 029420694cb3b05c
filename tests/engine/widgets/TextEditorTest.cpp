/*
 * Drives the text editor directly, without widgets or events, and compares the text it holds after
 * typing, erasing and moving the caret. One test goes through the input rules, the other through
 * caret and selection.
 */
#include "engine/text/TextEditor.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextEditor, LetsInOnlyWhatItsRulesAllow) {
    // A line break typed as two characters becomes one, or a blank where only a single line is
    // allowed. A minus counts only at the front and a point only once.
    const struct {
        TextEditor::Rules rules;
        const char *typed, *kept;
    } cases[] = {
        {{.limit = 3}, "小狗很可爱", "小狗很"},
        {{}, "a\r\nb\x01", "a b"},
        {{.multiline = true}, "a\r\nb", "a\nb"},
        {{.validation = Validation::Integer}, "-1-2.x3", "-123"},
        {{.validation = Validation::Decimal}, "1.2.3", "1.23"},
        {{.validation = Validation::Alphanumeric}, "Rex_狗 2", "Rex2"},
        {{.validation = Validation::Username}, "Rex_2", "rex2"},
    };
    for (const auto& each : cases) {
        TextEditor editor;
        editor.rules = each.rules;
        editor.Insert(each.typed);
        EXPECT_EQ(editor.Text(), each.kept);
    }
}

TEST(TextEditor, EditsAtTheCaretAndStopsAtTheEnds) {
    TextEditor editor;
    editor.SetText("a狗c");
    // SetText leaves the caret at the end, so there is nothing ahead to erase.
    editor.Erase(+1);
    editor.Step(-1);
    editor.Erase(-1);
    EXPECT_EQ(editor.Text(), "ac");

    editor.Step(-1, true);
    // The second step is already at the start and leaves the selection as it is.
    editor.Step(-1, true);
    EXPECT_EQ(editor.SelectedText(), "a");
    editor.Insert("xy");
    editor.MoveTo(0);
    editor.Erase(-1);
    EXPECT_EQ(editor.Text(), "xyc");
}

}  // namespace
}  // namespace engine
