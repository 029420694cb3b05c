// The scripts on the models of animated decorations. Those named "P" and an item id belong to that decoration's
// model; the others may sit on any. Each runs on its own from the moment its model exists and keeps nothing.
#pragma once

#include <array>
#include <vector>

#include "items/ItemBase.h"
#include "items/deco/DecoMotion.h"

namespace tamsel {

// Flip-books and blinks with something more

/// Rocks itself, and blinks.
class AnimalUnicornScript final : public AnimalEyeScript {
public:
    void Bind(Binder& bind) override;
    Swing swing{0.3f, 10};

private:
    void UpdateFunc() override;
};

/// A flip-book that shows a picture every `Tenths` tenths of a second from the start.
template <int Tenths>
class FlipBookAt : public AnimalScript {
protected:
    void Start() override { SetInterval(static_cast<float>(Tenths) / 10); }
};

class P404e0032 final : public FlipBookAt<2> {};
class P404e0080 final : public FlipBookAt<4> {};
class P404e0139 final : public AnimalScript {
public:
    void Bind(Binder& bind) override;
    float nowInterval = 1;

private:
    void Start() override { SetInterval(nowInterval); }
};

/// A flip-book that rests a second after each round.
class P404e0084 final : public FlipBookAt<2> {
public:
    float preRoundTime = -1;

private:
    void UpdateFunc() override;
    void OneRoundEnd() override;
};

/// A flip-book with a swinging part and two parts that stay upright.
class P404e0081 final : public FlipBookAt<4> {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tf1, tf2, tf3;
    float rotateAngle = 10, minAngle = 30;

private:
    void UpdateFunc() override;
    float dir = 1;
};

/// A flip-book with a spinning part.
class P404e0083 final : public FlipBookAt<4> {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tf1;
    float rotateAngle = 10;

private:
    void UpdateFunc() override;
};

/// Blinks, with a lotus that rocks by `step` degrees a step within 3 degrees of upright.
class LotusEyes : public AnimalEyeScript {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfLianhua;

protected:
    explicit LotusEyes(float step) : lotus{step, 3} {}
    void FixedUpdate() override;

private:
    Swing lotus;
};

/// The lotus, and a star that twinkles.
class P404e0135 final : public LotusEyes {
public:
    P404e0135() : LotusEyes(0.2f) {}
    void Bind(Binder& bind) override;
    Ref<Node> tfStar1;

private:
    void FixedUpdate() override;
    Fade star{0, 0.03f};
    Ptr<Material> starMat;
};

class P404e0136 final : public LotusEyes {
public:
    P404e0136() : LotusEyes(0.3f) {}
};

class P42904009 final : public AnimalEyeScript {};

/// Blinks, with three parts that swing each between its own angles.
class P40500715 final : public AnimalEyeScript {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfItem1, tfItem2, tfItem3;

private:
    void FixedUpdate() override;
    std::array<PingPong, 3> swings{PingPong{-20, 10, 2, -1}, PingPong{-20, 20, 3, 1}, PingPong{-10, 20, 1.5f, -1}};
    std::array<float, 3> angles{};
};

// Parts that move by themselves

/// The day picture by day, the night picture from six in the evening to six in the morning.
class LightScript final : public Component {
public:
    void Bind(Binder& bind) override;
    /// Whether the hour is one of night.
    static bool IsNightHour(int hour) { return hour < 6 || hour >= 18; }

    std::vector<Ptr<Texture>> tts;

private:
    void Awake() override;
    void Start() override { Refresh(); }
    void Refresh();
};

/// A clock that shows the device's time.
class TsClock final : public Component {
public:
    void Bind(Binder& bind) override;
    /// The hands' angles about z for a time of day: hour, minute, second.
    static Vec3 HandAngles(int hour, int minute, int second);

    Ref<Node> tfHour, tfMin, tfSeconds;

private:
    void Update() override;
    int shownSecond = -1;
};

/// A part whose colour fades in and out.
class TsColor final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tf;

private:
    void Awake() override;
    void FixedUpdate() override;
    Fade fade{0.4f, 0.03f};
    Ptr<Material> mat;
};

/// A part that rises for a while, sinks back, and rises again.
class TsMove final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfMove;
    float addMoveY = 1, moveTime = 3;

private:
    void FixedUpdate() override;
    bool sinking = false;
    double since = -1;
};

/// Spins about its own up axis.
class TsRotate final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tf;
    float rotateAngle = 120;

private:
    void FixedUpdate() override;
};

/// Windmill sails.
class Fengche final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfFengYe;
    float rotateAngle = 120;

private:
    void Update() override;
};

/// A crystal that floats up and down.
class Crystal final : public Component {
private:
    void Update() override;
    int frame = 0;
};

/// Bobs between two heights.
class P404e0078 final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> itemTf;
    float btmY = 10, topY = 60, moveDistance = 2;

private:
    void Update() override;
    float dir = 1;
};

/// A wheel whose cabins stay upright.
class P404e0079 final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> itemTf, itemTf2, itemTf3, itemTf4, itemTf5;
    float rotateAngle = 30;

private:
    void Update() override;
};

/// Rocks itself.
class P404e0111 final : public Component {
public:
    void Bind(Binder& bind) override;
    Swing swing{0.3f, 5};

private:
    void FixedUpdate() override { swing.Next(GetNode()); }
};

/// Something that flies across, again and again.
class P404e0113 final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfFlying;
    std::vector<Ptr<Texture>> pics;
    float speed = 2;

private:
    void Awake() override;
    void FixedUpdate() override;
    Ptr<Material> mat;
    float restUntil = 0;
};

/// Sails that spin and clouds that bob.
class P4050070d final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfFengYe, tfYun1, tfYun2, tfYun3, tfYun5;
    float rotateAngle = 120;

private:
    void FixedUpdate() override;
    std::array<PingPong, 3> clouds{PingPong{0, 3, 0.03f}, PingPong{0, 2, 0.01f}, PingPong{0, 2, 0.02f}};
    PingPong sway{0, 5, 0.02f};
};

/// A rocking lotus, a floating lantern and two twinkling stars.
class P4050070e final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfLianhua, tfDengLong, tfStar1, tfStar2;

private:
    void Awake() override;
    void FixedUpdate() override;
    Swing lotus{0.2f, 3};
    PingPong lanternY{50, 70, 0.1f}, lanternX{-10, 10, 0.1f};
    Fade star1{0, 0.02f}, star2{0.3f, 0.01f};
    Ptr<Material> star1Mat, star2Mat;
};

/// A skull that shrinks and grows, a flickering candle and a moon that circles.
class P4050070f final : public Component {
public:
    void Bind(Binder& bind) override;
    Ref<Node> tfKulou, tfZhuHuo, tfMoon;

private:
    void Awake() override;
    void FixedUpdate() override;
    bool shrinking = true;
    Fade flame{0.05f, 0.02f};
    Ptr<Material> flameMat;
    float moonAngle = 0;
};

/// A scene item without a behaviour of its own.
class PaoMo final : public ItemBase {};

}  // namespace tamsel
