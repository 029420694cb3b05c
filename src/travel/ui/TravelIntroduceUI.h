// The rules of the travel board, shown as a board builds until the player closes them with "don't show again".
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class ScrollBar;
}

namespace tamsel {

class TravelIntroduceUI final : public TsWindow<TravelIntroduceUI> {
public:
    static void OpenUI();

    void Bind(Binder& bind) override;
    void OnClickCheckBox();
    void OnClickOk();
    void CloseUI();

    bool isFirst = true;

private:
    void Awake() override;
    void Start() override;

    Ref<TextList> textList;
    Ref<Label> label_Title, label_content, label_checkBoxDes, label_btnName;
    Ref<ScrollBar> scrollBar;
    Ref<Node> m_markSp;
};

}  // namespace tamsel
