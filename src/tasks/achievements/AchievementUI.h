// The achievement window, and the notice that announces each one as it is completed.
#pragma once

#include "tasks/QueuedNoticeUI.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TsUIWrapContent;
struct TabParam;

class AchievementUI final : public TsWindow<AchievementUI> {
public:
    /// With `bIsOpenSelfUI`, closing it leads back to the player's card.
    static void OpenUI(bool bIsOpenSelfUI);
    void Bind(Binder& bind) override;
    void FreshUI(BaseDto&) override { Refresh(); }
    void GC() override;
    void Refresh();

private:
    void Start() override;
    void FreshItemList(const TabParam& tab);
    void OnClickLeftArrow();
    void OnClickRightArrow();

    std::string curType = "1";
    bool m_bIsOpenSelfUI = false;
    Ref<TsUIWrapContent> itemWrap;
    Ref<Label> label_AchievementCount;
    Ref<Button> btnLeft, btnRight;
};

class AchievementNoticeUI final : public QueuedNoticeUI<AchievementNoticeUI, int> {
public:
    static void PopDoneNotice(int nId);
    void Bind(Binder& bind) override;

private:
    void Show(const int& nId) override;

    Ref<Label> label_Title, label_Content;
};

}  // namespace tamsel
