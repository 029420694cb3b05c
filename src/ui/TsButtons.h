// The game's own kinds of button and bar.
#pragma once

#include "common/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"

namespace tamsel {

/// A button with a second look, in which it takes no touches. Without a sprite for that, it turns grey.
class TsDisabledButton final : public Button {
public:
    void Bind(Binder& bind) override;

    /// An empty word leaves the text as it is.
    void Init(std::string normal, std::string disabled);
    void OnNoClickable();
    void Actived();
    /// Only the picture goes back to normal.
    void UseNormalSpr();

    std::string normalSprName, disabledSprName, normalWord, disabledWord;
    /// Whether a click switches it off.
    bool runOnce = true;
    bool InitNoClickable = false;
    Event<> callBackClick;

private:
    void Awake() override;
    void OnClick() override;
};

class TsUIButton final : public Button {
public:
    void Bind(Binder& bind) override;

    Event<> onClickCallBack;

private:
    void OnClick() override;
};

// The engine's bar shows no fill at 0 and keeps its thumb at the start, which is all that these ask.
using TsUIProgressBar = ProgressBar;
using TsUISlider = TsUIProgressBar;

}  // namespace tamsel
