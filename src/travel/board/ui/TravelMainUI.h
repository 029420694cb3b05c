// The board's own head-up panel: the go button, the colour bar with its colour cards, the handbook and the way out;
// and the backdrop that stands behind the board's windows.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "travel/TravelData.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TravelColorCombineUIWrapItemAttr;

class TravelMainUI final : public TsWindow<TravelMainUI> {
public:
    static constexpr float BlinkSeconds = 1;

    static void OpenUI() { AddUI(); }
    static void CloseUI();
    void Bind(Binder& bind) override;

    /// Fills the colour bar with the current map's colour cards.
    void InitUI();
    void FreshColorUI() { InitUI(); }
    void OnClickGo();
    void OnClickHandBook();
    void OnClickOpenColorBg();
    void OnClickCloseColorBg();
    void OnClickExit();
    void ShowHandBookBlink();
    /// Every colour card marks that colour.
    void GetColor(int type);
    /// The cards shown, in their order.
    int ShownCards() const;

    Ref<Sprite> handBookRotateSprite, spExitBtn;
    Ref<Node> grid, closeBgTrans, openBgTrans;
    std::vector<Ref<TravelColorCombineUIWrapItemAttr>> arrItemLt;

private:
    void Awake() override;
    void Start() override;
    void ShowColors(bool shown);
    void KeepExitClearOfNotch();
    Routine HideBlink();

    Ptr<TravelCountryData> m_data;
    RoutineHandle blink;
};

class TravelBlackBackgroundUI final : public TsWindow<TravelBlackBackgroundUI, UILayerDef::FullScreenLayer> {
public:
    static void OpenUI() { AddUI(); }
    static void CloseUI() { RemoveUI(); }
};

}  // namespace tamsel
