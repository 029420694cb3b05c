// What the icons of the board's checks do when their check pays out: a mark pulses before the server is asked, coins
// and experience fly to the head-up display, a souvenir glows and flies to the handbook, goods shake and vanish, and
// a lit colour sends its light from the dog to the colour bar.
#pragma once

#include <functional>
#include <string>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Picture;
}

namespace tamsel {

class StdItem;

/// The yellow and purple marks and the treasure case: shrinks to 0.9 and swells to 1.2, then hides.
class TravelPickedMarkCase final : public Component {
public:
    static constexpr float Step = 0.005f, Smallest = 0.9f, Largest = 1.2f;

    void PickUp(std::function<void()> callFunc);
    bool IsInAnim() const { return bIsInAnim; }

private:
    void Update() override;

    std::function<void()> callFunc;
    bool bIsInShrink = false, bIsInBoost = false, bIsInAnim = false;
};

/// What moves from its place to a point of the interface in about a second.
class TravelFlight : public Component {
public:
    /// The point of the interface that it flies to, in design units from the screen's centre.
    Vec2 targetPos{0};

protected:
    /// Starts towards `targetPos`.
    void TakeOff();
    /// Moves one frame; true once within `reach` of the target.
    bool Fly(float dt, float reach);

    bool isMove = false;
    Vec3 target{0}, speed{0};
};

/// Gold, bones and experience.
class TravelCoinPicked final : public TravelFlight {
public:
    static constexpr float Reach = 50;

    TravelCoinPicked();
    void PickUp(std::string text, std::string iconPath);

private:
    void Update() override;

    std::string noticeTxt, path;
};

/// A souvenir: a turning glow behind it, then it shrinks on its way to the handbook's button.
class TravelPickedSouvenir final : public TravelFlight {
public:
    static constexpr char ICON_PATH[] = "Texture/TravelSceneTt/TravelIcon/blinkBg";
    static constexpr float Reach = 5, GlowSize = 256, LiftSeconds = 0.5f;

    TravelPickedSouvenir();
    void PickUp(Ptr<StdItem> item);

private:
    void Update() override;
    Routine Lift();
    void Arrived();

    Ptr<StdItem> m_stdItem;
    Ref<Picture> oldTt, newTt;
};

/// Goods that are no souvenir shake in place and vanish.
class TravelPickedNormalGoods final : public Component {
public:
    static constexpr float ShakeSeconds = 0.6f;

    void PickUp(Ptr<StdItem> item);

private:
    Routine Vanish();

    Ptr<StdItem> m_stdItem;
};

/// The copy of a lit colour: it stays, while a light of that colour leaves the dog for the colour bar.
class TravelColorPicked final : public Component {
public:
    static constexpr float WaitSeconds = 0.5f, FlySeconds = 0.7f;

    void PickUp(int type);
    int ColorType() const { return colorType; }

private:
    Routine StartFly(Ref<Node> particle);

    int colorType = 0;
    Ref<Node> m_currentPet;
};

/// Turns its node 3 degrees about its forward axis every fixed step.
class RotateAllAround final : public Component {
public:
    static constexpr float StepDegrees = 3;

private:
    void FixedUpdate() override;
};

}  // namespace tamsel
