// The decorations whose parts play little scenes: a figure that flies a round when tapped, gifts that hop, a bear that
// pops up, running lights.
#pragma once

#include <array>
#include <vector>

#include "common/Delegates.h"
#include "items/deco/DecoMotion.h"

namespace tamsel {

/// A figure that flies a round of the room when tapped, bobbing and leaning into its turns.
class Fuwa final : public Component {
public:
    static constexpr int PointCount = 20;

    /// Starts the round; taps within 5 s of the last one are ignored.
    void run();

    std::array<Vec3, PointCount> randVectArr{};
    bool isRunning = false;
    Vec3 nowPos{0}, endPos{0}, prePos{0}, target{0};
    int nowIdx = 0;
    double clickTime = -1000;
    float oneSeconds = 15, shockY = 0.02f, endDistance = 10, angle = 0;
    int shockYCnt = 0;
    double endStartTime = -1;

private:
    void Start() override;
    void Update() override;
    void Reset();
    void AimAt(int index);
    float AngleTo(Vec3 goal) const;
};

/// A gift that hops now and then, and tells who listens.
class TsMoveUp final : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Node> tfLiwu21, tfChange;
    std::vector<Ptr<Texture>> ttChange;
    VoidVoidDelegate UpStart, UpEnd;

private:
    void FixedUpdate() override;
    bool hopping = false, falling = false;
    float speed = 1;
    double restSince = -1;
};

/// Two parts that jump together, with their pictures.
class P404e0110 : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Node> tf, hu1, hu2;
    std::vector<Ptr<Texture>> pics, huPic1, huPic2;

private:
    void FixedUpdate() override;
    void ShowPictures(std::size_t index);
    float speed = 2, restUntil = 0;
    bool resting = true;
};
class P404e0129 final : public P404e0110 {};

/// A bear that pops up out of its hole and hides again, its eyes playing while it is up.
class P40500716 final : public AnimalEyeScript {
public:
    void Bind(Binder& bind) override;

    Ref<Node> tfLunzi, tfXiong;
    float eyeInterval = 10000;

protected:
    void EyeEnd() override { eyeInterval = 10000; }
    float GetInterval() override { return eyeInterval; }

private:
    void FixedUpdate() override;
    bool up = false;
    double turnedAt = -1;
};

/// Lights that run along a row in patterns that change every few seconds.
class UFOScript final : public Component {
public:
    enum Pattern { TYPE_L2R = 1, TYPE_R2L, TYPE_RAND, TYPE_RAND_2 };

    void Bind(Binder& bind) override;

    std::vector<Ref<Node>> tfPic;
    std::vector<Ptr<Texture>> tts;
    float interval = 0.5f;

private:
    void Awake() override;
    void Update() override;
    void Show(std::size_t light, std::size_t picture);

    std::vector<Ptr<Material>> mats;
    int type = 0, picture = 0;
    float preFreshTime = 0, preTypeTime = 0;
};

}  // namespace tamsel
