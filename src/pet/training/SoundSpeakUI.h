// "Speak now": shows the microphone's volume while the player holds a speak button.
#pragma once

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class SoundSpeakUI final : public TsWindow<SoundSpeakUI> {
public:
    static void Open() { AddUI(); }

    void Bind(Binder& bind) override;
    /// 30 is full.
    void OnVolumeChange(int volume);
    /// Nothing is listening: the words will be asked for when the button is let go, so no meter shows.
    void ShowTyping();
    void OnClose() { RemoveUI(); }

private:
    void Awake() override { OnVolumeChange(0); }

    Ref<Sprite> sprLeftPercent, sprRightPercent, sprMic;
    Ref<Label> lbSpeak;
};

}  // namespace tamsel
