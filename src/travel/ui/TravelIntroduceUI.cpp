/*
 * Shows the board's rules line by line, with a tick box that stops them from being shown again.
 * The tick lives only in whether m_markSp is active, until OnClickOk passes it on to the travel
 * manager and closes the window.
 */
#include "travel/ui/TravelIntroduceUI.h"

#include "common/Text.h"
#include "common/audio/AudioConst.h"
#include "travel/TravelMgr.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(TravelIntroduceUI);

void TravelIntroduceUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, textList, label_Title, label_checkBoxDes, label_btnName, m_markSp);
    BIND_OPTIONAL_FIELDS(bind, label_content, scrollBar);
    BIND_HANDLERS(bind, OnClickCheckBox, OnClickOk);
}

void TravelIntroduceUI::OpenUI() {
    AddUI();
}

void TravelIntroduceUI::Awake() {
    SetActive(m_markSp, false);
}

void TravelIntroduceUI::Start() {
    if (!isFirst) return;
    isFirst = false;
    // The colon is full width after a Chinese title, as the edition's own punctuation.
    const std::string& title = LocalLang::RULE_INTRODUCE();
    // In UTF-8 a last byte below 0x80 means an ASCII character. The cast is needed where char is
    // signed, as every byte would then pass the test. An empty title is caught first, because
    // back() needs a character.
    const bool latin = title.empty() || static_cast<unsigned char>(title.back()) < 0x80;
    label_Title->SetText(title + (latin ? ":" : "："));
    label_checkBoxDes->SetText(LocalLang::NEVER_NOTICE);
    label_btnName->SetText(LocalLang::KNOWN);
    textList->Clear();
    for (const std::string& line : text::Split(LocalLang::TRAVEL_PLAY_DES(), '\n')) textList->Add(line);
    textList->ScrollTo(0);
}

void TravelIntroduceUI::OnClickCheckBox() {
    SetActive(m_markSp, !m_markSp->ActiveSelf());
}

void TravelIntroduceUI::OnClickOk() {
    // The choice is stored only here; calling CloseUI directly leaves it unsaved.
    if (m_markSp->ActiveSelf()) TravelMgr::SetSkipIntroduce();
    CloseUI();
}

void TravelIntroduceUI::CloseUI() {
    RemoveUI();
    AudioFactory::i()->PlaySound(AudioConst::BTN_XX);
}

}  // namespace tamsel
