/*
 * Shows an explanation line by line. OpenUI stores the texts, and a routine begun in Start fills
 * the list at the end of that frame.
 */
#include "hud/IntroduceUI.h"

#include "common/CommonUtils.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(IntroduceUI);

void IntroduceUI::OpenUI(std::string title, std::string text) {
    AddUI();
    IntroduceUI::title = std::move(title);
    IntroduceUI::text = std::move(text);
}

std::vector<std::string> IntroduceUI::Lines(const std::string& text) {
    if (text.empty()) return {};
    std::vector<std::string> lines;
    std::size_t from = 0;
    // "a\n\nb" gives "a", "" and "b", so a blank line keeps its place. What follows the last line
    // feed is added after the loop.
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

void IntroduceUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, textList, label_Title);
    BIND_HANDLERS(bind, CloseUI);
}

void IntroduceUI::Start() {
    isFirst = true;
    StartRoutine(InitSoon());
}

Routine IntroduceUI::InitSoon() {
    co_await EndOfFrame();
    // The flag lets the window be filled once per Start.
    if (!isFirst) co_return;
    InitUI();
    isFirst = false;
}

void IntroduceUI::InitUI() {
    if (label_Title) label_Title->SetText(title);
    // Cleared first, so that filling again does not append to old lines.
    textList->Clear();
    for (const std::string& line : Lines(text)) textList->Add(line);
}

void IntroduceUI::CloseUI() {
    RemoveUI();
    UISound::PlayClose();
}

}  // namespace tamsel
