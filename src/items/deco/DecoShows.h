// The festive decorations that play a little show: a couplet that writes itself, a bell that rings its pictures, two
// figures that kiss, a hat that somersaults, a sleigh whose gifts hop, and a Ferris wheel with running seat lights.
#pragma once

#include <array>
#include <vector>

#include "items/deco/DecoMotion.h"

namespace tamsel {

/// A couplet whose characters appear all at once, or one by one, in turn.
class P404e0101 final : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<Ref<Node>> duiLianAll;
    /// The ranges that the two waits are drawn from at each change.
    Vec2 randSecondsRange{0.5f, 0.5f}, randChangeTypeSecondsRange{3, 3};
    float randSeconds = 0.5f, randChangeTypeSeconds = 3;

private:
    void Start() override;
    void FixedUpdate() override;
    void ShowAll(bool on);
    void Redraw();

    int mode = 0;
    std::size_t shown = 0;
    double changedAt = 0;
};

/// A bell that swings out each time its sign shows the next picture, and rings down after the last.
class P404e0105 final : public Component {
public:
    static constexpr int Turns = 10;

    void Bind(Binder& bind) override;

    Ref<Node> tf, tfZhong;
    std::vector<Ptr<Texture>> pics;
    float interval = 0.5f, subShakeAngle = 3;
    bool changePic = true;

private:
    void Awake() override;
    void FixedUpdate() override;
    void NextPicture();
    void SwingBell();

    Ptr<Material> mat;
    std::size_t picture = 0;
    bool swinging = false;
    int count = 0;
    float dir = 1;
    double pictureAt = 0;
};

/// Floating parts, and two figures that meet for a kiss and part again.
class P404e0114 final : public Component {
public:
    static constexpr float KissX = 3, ApartX = 15;

    void Bind(Binder& bind) override;

    std::vector<Ref<Node>> tfFushi;
    Ref<Node> tfLeft, tfRight;
    float speed = 0.5f;

private:
    void Start() override;
    void FixedUpdate() override;
    void Blink(bool on);

    std::vector<PingPong> floats;
    enum class Phase { Approach, Kiss, Apart } phase = Phase::Approach;
    double kissedAt = 0;
};

/// A star that twinkles, a lamp that blinks, and a hat that somersaults on its stand.
class P40500710 final : public Component {
public:
    static constexpr float HatFloor = 39;

    void Bind(Binder& bind) override;

    Ref<Node> tfWujiaoX, tfDeng, tfMaozi;

private:
    void Awake() override;
    void FixedUpdate() override;
    void HopHat();

    Fade star{0.4f, 0.01f};
    Ptr<Material> starMat;
    double lampAt = 0, hatLandedAt = 0;
    bool hopping = true, upright = false;
    float hatSpeed = 1;
};

/// One hop of several parts, each slowed by its own rates on the way up and down.
struct GroupHop {
    struct Part {
        float rise = 0.03f, fall = 0.03f;
        float speed = 1, y = 0;
        bool landed = false;
    };
    std::vector<Part> parts;
    bool rising = true;

    /// One step; true when every part is down again, which readies the next hop.
    bool Next();
};

/// Blinks, and a sleigh hops with its gifts, its bag, a candy and a sock, each at its own pace.
class P40500711 final : public AnimalEyeScript {
public:
    void Bind(Binder& bind) override;
    /// The nine parts' hop, in the order of `Parts`.
    static GroupHop Hop();

    Ref<Node> tfChe, tfLiwu21, tfLiwu22, tfLiwu23, tfLiwu24, tfLiwu25, tfLiwuDai, tfTangguo, tfWazi;

private:
    void FixedUpdate() override;
    std::array<Ref<Node>, 9> Parts() const;

    GroupHop hop = Hop();
    bool resting = false;
    double restSince = 0;
};

/// The seat lights' patterns: a light that runs one way and the other, rounds that fill and empty, and blinking.
class SeatLights {
public:
    enum Type {
        LIGHT_TYPE_ROTATE_LEFT = 1,
        LIGHT_TYPE_ROTATE_RIGHT,
        LIGHT_TYPE_ROUND_LEFT,
        LIGHT_TYPE_ROUND_RIGHT,
        LIGHT_TYPE_ALL_LIGHT
    };

    explicit SeatLights(std::size_t seats = 0, double now = 0);
    /// Moves the pattern on to a moment of real time; true when a seat changed.
    bool Tick(double now);
    const std::vector<bool>& Lit() const { return lit; }
    Type CurrentType() const { return type; }

private:
    void Change();
    void Rotate(int by);
    void Round();
    void AllLight();
    void Begin(Type next);

    std::vector<bool> lit;
    Type type = LIGHT_TYPE_ROTATE_LEFT;
    double typeAt = 0, changedAt = 0;
    float interval = 1;
    std::size_t seat = 0, startSeat = 0;
    int rounds = 0, changes = 0;
    bool lighting = true;
};

/// A Ferris wheel: a glowing ring, seats that hang level with their running lights, and a monkey on a unicycle.
class P40500712 final : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Node> tfLight, tfMoTianLun, tfMoTianLunXiao, tfHouzi, tfHouziLunzi;
    std::vector<Ref<Node>> tfMoYizi;
    Ptr<Texture> ttYiziLight, ttYiziNormal;
    float houziMoveX = 0.1f;

private:
    void Awake() override;
    void FixedUpdate() override;
    void ShowSeats();

    Fade ring{0.4f, 0.03f};
    Ptr<Material> ringMat;
    std::vector<Ptr<Material>> seatMats;
    SeatLights lights;
    float monkeyDir = 1;
};

}  // namespace tamsel
