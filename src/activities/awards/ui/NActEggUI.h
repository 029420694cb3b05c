// The egg: each tap wobbles it, it cracks in two steps, and the sixteenth tap opens one egg of the stack.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BagItem;

class NActEggUI final : public TsWindow<NActEggUI> {
public:
    static constexpr int TapsToOpen = 16;

    static void OpenUI(const Ptr<BagItem>& item);
    /// The reply to an egg's use has come, whether the window is open or not: the next egg starts from no tap.
    static void Fresh();
    /// A logout: the next player starts on an egg of his own, from no tap.
    static void ForgetEgg() {
        clickCnt = 0;
        bagItem = nullptr;
    }

    void Bind(Binder& bind) override;
    void Update() override;

    /// The taps toward the egg being opened. A new window goes on with them.
    static inline int clickCnt = 0;
    static inline Ptr<BagItem> bagItem;

private:
    void Start() override;
    void setEggSkin();
    void OnClickEgg();
    /// Every finger that comes down on the egg is a tap, however quickly it follows the last.
    void OnPressEgg(bool down) {
        if (down) OnClickEgg();
    }
    void OnClickClose() { CloseUI(); }
    void CloseUI() { GC(); }
    void Wobble();

    Ref<Node> tfEgg;
    Ref<Sprite> uiSpriteEgg;
    Ref<Label> lblTitle, lblClickMe, lblEggHave;
    int cnt = 0;
    int flag = 1;
    float angle = 1;
    double startTime = -1;
};

}  // namespace tamsel
