// The little motions that the animated decorations are made of: a value that runs to and fro between two bounds, a
// part that rocks about its own z, a colour that fades in and out, and a flip-book of pictures.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace tamsel {

/// Runs by `step` towards one bound, turns there, and runs back.
struct PingPong {
    float low = 0, high = 1, step = 0.01f;
    float dir = 1;

    /// The value moved on by one step.
    float Next(float value);
};

/// Rocks a part about its own z within `bound` degrees each side of upright.
struct Swing {
    float step = 0.3f, bound = 10;
    float dir = 1;

    void Next(Node& part);
};

/// The alpha of a material's colour, running down to `low` and back up to 1.
struct Fade {
    float low = 0, step = 0.03f;
    float dir = 1;

    void Next(Material& material);
};

/// The material that a part draws with, its own copy; null without one.
Ptr<Material> MaterialOf(const Ref<Node>& part);
/// Shows a picture on a part's material.
void ShowPicture(const Ptr<Material>& material, const Ptr<Texture>& picture);
/// The angle read in [0, 360).
float Wrapped(float degrees);
/// Sets one local height, or one local x, and keeps the rest.
void SetLocalY(Node& part, float y);
void SetLocalX(Node& part, float x);
void SetLocalEulerZ(Node& part, float degrees);
/// Turns a part about its own z, when there is one.
void SpinZ(const Ref<Node>& part, float degrees);
/// Holds a part at world angles (0, heading, 1), whatever its parent does, the heading being the piece's: the cabins
/// of a piece that the player has turned face where the piece faces, not the room.
void KeepUpright(const Ref<Node>& part, const Node& piece);
/// The game time in seconds, which the pictures of the flip-books keep to.
float GameNow();

/// Pictures shown one after the other on the material of `tfPic`, one every `interval` seconds of game time.
class AnimalScript : public Component {
public:
    void Bind(Binder& bind) override;
    void SetInterval(float val) { interval = val; }

    Ref<Node> tfPic;
    std::vector<Ptr<Texture>> tts;
    Ptr<Material> mat;
    float preFreshTime = 0;
    int randIdx = 0;
    float interval = 1;

protected:
    void Awake() override;
    void Update() override { UpdateFunc(); }

    virtual void UpdateFunc();
    /// The last picture has been shown.
    virtual void OneRoundEnd() {}
    bool IsDue() const;
    void ShowCurrent();
};

/// Eyes that blink twice in quick succession, then rest for a few seconds.
class AnimalEyeScript : public AnimalScript {
public:
    void Bind(Binder& bind) override;

    int cnt = 0;
    bool randIntrval = true;

protected:
    void UpdateFunc() override;
    virtual void EyeEnd() {}
    virtual float GetInterval();
};

}  // namespace tamsel
