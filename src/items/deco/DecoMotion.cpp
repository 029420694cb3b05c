/*
 * Supplies the steps and helpers that the decoration components share. PingPong, Swing and Fade
 * move by one step per call and remember their direction, so their speed depends on how often the
 * owner calls them. The flip-books run from Update: IsDue gates them by game time, and UpdateFunc
 * picks the picture and is the hook that subclasses extend.
 */
#include "items/deco/DecoMotion.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"

namespace tamsel {
namespace {

constexpr float BlinkInterval = 0.2f;

}  // namespace

float GameNow() {
    return static_cast<float>(Time::Now());
}

// Stops on the bound before turning: with a high of 20 and a step of 3, 18 goes to 20 and then to
// 17. A value that starts outside the range is pulled to the nearer bound.
float PingPong::Next(float value) {
    value += step * dir;
    if (value >= high) {
        value = high;
        dir = -1;
    } else if (value <= low) {
        value = low;
        dir = 1;
    }
    return value;
}

// fmod keeps the sign of its argument, so the second pass is needed: -30 becomes 330, and 370
// becomes 10.
float Wrapped(float degrees) {
    return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
}

// Angles left of upright read as just under 360, so with a bound of 10 the part turns back at 10
// and at 350. The test comes before the step, which lets it pass the bound by less than one step.
void Swing::Next(Node& part) {
    Vec3 euler = part.LocalEuler();
    const float angle = Wrapped(euler.z);
    if (angle >= bound && angle < 90) dir = -1;
    if (angle > 180 && angle <= 360 - bound) dir = 1;
    euler.z = angle + step * dir;
    part.SetLocalEuler(euler);
}

void Fade::Next(Material& material) {
    Color color = material.GetColor();
    // Here a dir of 1 means fading out, the reverse of PingPong.
    color.a -= step * dir;
    if (color.a <= low) {
        color.a = low;
        dir = -1;
    } else if (color.a >= 1) {
        color.a = 1;
        dir = 1;
    }
    material.SetColor(color);
}

// A null part or a part without a renderer gives null, which ShowPicture ignores, so callers can
// chain the two without tests.
Ptr<Material> MaterialOf(const Ref<Node>& part) {
    const Ref<Renderer> renderer = part ? part->GetComponent<Renderer>() : nullptr;
    return renderer ? renderer->OwnMaterial() : nullptr;
}

void ShowPicture(const Ptr<Material>& material, const Ptr<Texture>& picture) {
    if (material && picture) material->SetMainTexture(picture);
}

void SetLocalY(Node& part, float y) {
    const Vec3 at = part.LocalPosition();
    part.SetLocalPosition({at.x, y, at.z});
}

void SetLocalX(Node& part, float x) {
    const Vec3 at = part.LocalPosition();
    part.SetLocalPosition({x, at.y, at.z});
}

void SetLocalEulerZ(Node& part, float degrees) {
    Vec3 euler = part.LocalEuler();
    euler.z = degrees;
    part.SetLocalEuler(euler);
}

void SpinZ(const Ref<Node>& part, float degrees) {
    if (part) SetLocalEulerZ(*part, Wrapped(part->LocalEuler().z + degrees));
}

void KeepUpright(const Ref<Node>& part, const Node& piece) {
    if (part) part->SetEuler({0, piece.Euler().y, 1});
}

// Flip-books

void AnimalScript::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, tts, interval);
    BIND_OPTIONAL_FIELDS(bind, tfPic);
}

void AnimalScript::Awake() {
    mat = MaterialOf(tfPic ? tfPic : Ref<Node>(&GetNode()));
    preFreshTime = GameNow();
}

bool AnimalScript::IsDue() const {
    return !tts.empty() && GameNow() - preFreshTime >= interval;
}

// Needs a non-empty list; both callers check IsDue first, which is false for an empty one.
void AnimalScript::ShowCurrent() {
    ShowPicture(mat, tts[static_cast<std::size_t>(randIdx)]);
}

// Shows first and advances afterwards, so OneRoundEnd runs as soon as the last picture goes up,
// not when its time is over.
void AnimalScript::UpdateFunc() {
    if (!IsDue()) return;
    preFreshTime = GameNow();
    ShowCurrent();
    if (++randIdx < static_cast<int>(tts.size())) return;
    randIdx = 0;
    OneRoundEnd();
}

void AnimalEyeScript::Bind(Binder& bind) {
    AnimalScript::Bind(bind);
    BIND_PROPERTIES(bind, randIntrval);
}

// Advances first, then shows. With two pictures, each return to 0 counts a blink and sets 0.2 s;
// after the second, picture 1 is held for the long rest, and the next return to 0 makes the pace
// quick again.
void AnimalEyeScript::UpdateFunc() {
    if (!IsDue()) return;
    preFreshTime = GameNow();
    if (++randIdx >= static_cast<int>(tts.size())) {
        randIdx = 0;
        interval = BlinkInterval;
        ++cnt;
    } else if (cnt >= 2) {
        interval = randIntrval ? CommonUtils::GetRandom(2, 4) : 1;
        cnt = 0;
    }
    ShowCurrent();
}

float AnimalEyeScript::GetInterval() {
    return CommonUtils::GetRandom(2, 4);
}

REGISTER_COMPONENT(AnimalScript);
REGISTER_COMPONENT(AnimalEyeScript);

}  // namespace tamsel
