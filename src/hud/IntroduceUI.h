// A window with a title and a scrolling text that explains a feature, such as a robot.
#pragma once

#include <string>
#include <vector>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class IntroduceUI final : public TsWindow<IntroduceUI> {
public:
    /// The texts may be stored after the window was added: they are read in the first frame after the window starts.
    static void OpenUI(std::string title, std::string text);
    /// The pieces of a text between its line feeds, the empty ones included; none for an empty text.
    static std::vector<std::string> Lines(const std::string& text);

    void Bind(Binder& bind) override;
    void FreshLanguage() override {}
    void CloseUI();

    static inline std::string title, text;

private:
    void Start() override;
    Routine InitSoon();
    void InitUI();

    bool isFirst = true;
    Ref<TextList> textList;
    Ref<Label> label_Title;
};

}  // namespace tamsel
