// The little panel that counts the throws of ball play against the player's best.
#pragma once

#include "ui/TsWindow.h"

namespace engine {
class Label;
}

namespace tamsel {

class PlayBallUI final : public TsWindow<PlayBallUI, UILayerDef::BottomLayer> {
public:
    static void OpenUI();
    static void CloseUI();
    void Bind(Binder& bind) override;
    void UpdateBallCount(int curr, int max);

    Ref<Label> lblMax, lblCurr;

private:
    void Start() override;
};

}  // namespace tamsel
