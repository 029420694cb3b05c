// The broadcast line: a strip at the top of the screen through which the world messages scroll one at a time, from
// right to left, while the gift that one names plays its effect.
#pragma once

#include <string>

#include "common/Hook.h"
#include "engine/scene/Routine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BrodcastUI final : public TsWindow<BrodcastUI, UILayerDef::TopLayer> {
public:
    /// The factor of a scroll's time: a text w wide takes (w + 180) x 0.012 seconds between the default ends.
    static constexpr float PLAY_NOTICE_SPEED = 0.012f;

    /// Opens the line, which then plays what waits, or has it play the next message.
    static void Play();
    /// The effect of a gift: the full-screen rain of its pictures, or its particles in the scene.
    static void PlayTexiao(const std::string& itemId, bool isMy);

    /// The rain of a gift's pictures from the left (1), the top (2) or the right (3).
    static inline Hook<void(const std::string& itemId, int direct)> PlayRain;
    /// A gift's particles in the scene.
    static inline Hook<void(const std::string& itemId)> PlayParticles;
    /// Whether a panel stands along the right of the screen, such as the bag, beside which the line runs.
    static inline Hook<bool()> PanelOnRight;

    void Bind(Binder& bind) override;
    /// Takes the next message from the queues and plays it, unless one is scrolling; one about the player cuts in.
    void PlayNotice();
    /// Scrolls one text, and returns the time that it takes; 0 for an empty text.
    float PlayNotice(const std::string& strNotice, int id);
    void SetShow(bool show);

    bool IsPlaying() const { return isPlaying; }
    int NowPlayingId() const { return nowPlayingId; }
    Ref<Label> Line() const { return sysMsg; }

    Vec3 vMsgPos0{180, -34, -2}, vMsgPos1{-180, -34, -2};

private:
    void Start() override;
    void Update() override;
    Routine PlayNoticeEnd(float time, int id);
    void PlaceLine();

    Ref<Widget> place;
    Ref<Node> strip;
    Ref<Label> sysMsg;
    bool isPlaying = false;
    int nowPlayingId = 0;
};

}  // namespace tamsel
