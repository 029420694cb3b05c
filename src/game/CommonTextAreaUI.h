// What is new in this version. It opens on entering the game until the player asks it not to.
#pragma once

#include "ui/PopUps.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class CommonTextAreaUI final : public TsWindow<CommonTextAreaUI> {
public:
    /// Opens it if it is due.
    static void OpenUI();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

private:
    void Awake() override { PopUps::Join(*this); }
    void Start() override { FreshLanguage(); }
    void OnDestroy() override { PopUps::Leave(*this); }
    void OnClickOk();

    Ref<TextList> textList;
    Ref<Toggle> checkBox;
};

}  // namespace tamsel
