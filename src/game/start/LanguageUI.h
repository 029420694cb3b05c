// Offers five languages, each in its own words. Only the international iPhone edition has more than one.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class LanguageUI final : public TsWindow<LanguageUI, UILayerDef::TopLayer> {
public:
    static bool HasChosen();
    /// The place of the present language among "cn", "tw", "jp", "kr" and "us", which stands for any other.
    static int CurrentIndex();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;
    std::string GetLangString() const;

private:
    void Start() override;
    void OnClickBtnLeft() { Turn(-1); }
    void OnClickBtnRight() { Turn(1); }
    void OnClickBtnOK();
    void OnClickBtnClose() { GC(); }
    void Turn(int step);

    int nowLanIdx = 0;
    Ref<Label> lblTitle, lblNowLang, lblBtnOK;
    Ref<Button> btnClose;
};

}  // namespace tamsel
