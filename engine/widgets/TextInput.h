// A box that the player types into.
#pragma once

#include "engine/input/InputEvents.h"
#include "engine/text/TextEditor.h"
#include "engine/widgets/Sprite.h"

namespace engine {

class TextInput : public Sprite {
public:
    TextInput();
    void Bind(Binder& bind) override;

    std::string Text() const { return editor.Text(); }
    /// The limit and the validation apply to this too.
    void SetText(std::string_view text);
    /// In characters.
    int Length() const { return static_cast<int>(editor.Characters().size()); }

    const std::string& Hint() const { return hint; }
    void SetHint(std::string text);
    /// 0: none. A text that is there already is cut.
    void SetLimit(int characters);
    void SetValidation(Validation validation) { editor.rules.validation = validation; }
    void SetPassword(bool on);

    bool HasFocus() const { return hasFocus; }
    void SetFocus(bool on);
    /// A box whose text is only a suggestion: the finger that brings it the caret selects the whole text, so that
    /// typing replaces it.
    void SetSelectsOnFocus(bool on) { selectsOnFocus = on; }

    Event<> onChange, onSubmit;
    Event<bool> onFocus;

protected:
    void Build() override;
    Vec2 MeasureContent(Room room) override;
    void Paint(Brush& brush) override;
    bool IsControl() const override { return true; }
    void OnPress(bool down, Vec2 point) override;
    bool TakesDrag(Vec2 travel) const override;
    void OnDrag(Vec2 point, Vec2 step) override;

private:
    friend class WidgetSystem;

    void FocusChanged(bool on);
    void Press(const KeyEvent& event);
    void Type(const TextEvent& event);
    /// Runs an edit, and tells the listeners if the text has changed by it.
    template <class Change>
    void Edit(Change change);
    void StepLine(int direction, bool select);
    void FocusNext();

    bool ShowsHint() const { return Length() == 0 && composing.empty(); }
    /// Sets the text as it shows, and scrolls the caret into view.
    const TextLayout& Shown();
    size_t ShownCaret() const { return editor.Caret() + composing.size(); }
    Vec2 TopLeft() const;
    size_t CaretAt(Vec2 point);
    void PaintRun(Brush& brush, size_t begin, size_t end, bool asUnderline) const;

    TextEditor editor;
    std::string initialText, hint;
    std::u32string composing;  ///< an input method's unfinished text, shown at the caret
    TextStyle style{.weight = FontWeight::Medium, .overflow = TextOverflow::Visible};
    Color textColor = Color::Black, hintColor = Color::Black.WithAlpha(0.35f);
    bool password = false, hasFocus = false, selectsOnFocus = false;

    TextLayout shown;
    std::optional<Vec2> shownFor;
    Vec2 scroll{0};
    double blinkStart = 0;
};

}  // namespace engine
