/*
 * Plays small scenes on the parts of decoration models. Fuwa waits for run(), which lays out a
 * list of points; Update then flies it from point to point until Reset puts it home. The hopping
 * gift, the jumping pair and the bear start by themselves and advance in FixedUpdate, where a
 * timed rest leads into a motion whose end starts the next rest. UFOScript moves nothing and
 * changes pictures in Update. Pictures go through MaterialOf and ShowPicture, which put up with a
 * missing part or picture.
 */
#include "items/deco/DecoFigures.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "items/ItemScene.h"

namespace tamsel {
namespace {

constexpr double TapPause = 5, RestAtEnd = 4, HopPause = 5;
constexpr int BobFrames = 200;

}  // namespace

// Fuwa

void Fuwa::Start() {
    nowPos = GetNode().LocalPosition();
    endPos = nowPos + Vec3(0, 10, 0);
}

// A tap that counts restarts the 5 s pause even when it changes nothing. In flight it gives up the
// current point for the next one, but just on the zigzag legs 1 to 17, so the climb, the return
// and the landing can't be skipped.
void Fuwa::run() {
    if (Time::Real() - clickTime < TapPause) return;
    clickTime = Time::Real();
    if (isRunning) {
        if (nowIdx >= 1 && nowIdx <= 17) AimAt(nowIdx + 1);
        return;
    }
    // The route is point 0 straight above, 1 to 17 swinging between the two x values of the scope,
    // 18 above again and 19 the resting place. The zigzag heights are local heights of 40 to 80,
    // not offsets from the rest.
    const Vec3 rest = GetNode().LocalPosition();
    const Vec3 above = rest + Vec3(0, 40, 0);
    const Scope& scope = ItemScene::ActScope();
    randVectArr[0] = above;
    for (int i = 1; i <= 17; ++i)
        randVectArr[static_cast<std::size_t>(i)] = {static_cast<float>(i % 2 ? scope[1] : scope[0]),
                                                    static_cast<float>(CommonUtils::GetRandomInt(40, 80)), rest.z};
    randVectArr[18] = above;
    randVectArr[19] = rest;
    endPos = above;
    prePos = GetNode().Position();
    isRunning = true;
    // Clears the landing clock of the round before; with an old time left in it, the last leg
    // would end at once.
    endStartTime = -1;
    AimAt(0);
}

// Starts a leg: prePos fixes where it begins, and so its direction in Update. On the last leg the
// figure leans towards endPos, above it, rather than towards its target below, so it comes down
// head up.
void Fuwa::AimAt(int index) {
    nowIdx = index;
    prePos = GetNode().LocalPosition();
    target = randVectArr[static_cast<std::size_t>(index)];
    angle = AngleTo(index == 19 ? endPos : target);
}

// The signed turn about z from the node's up to the goal; the z of the cross product gives the
// side. With up (0, 1) and a goal straight to the right (1, 0) it is -1, so the result is -90. The
// clamp keeps rounding from pushing acos out of its domain, and a goal on the spot gives 0 because
// it has no direction.
float Fuwa::AngleTo(Vec3 goal) const {
    const Vec3 to = goal - GetNode().LocalPosition();
    if (glm::length(to) < 1e-4f) return 0;
    const Vec3 d = glm::normalize(to), up = GetNode().Up();
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(up, d), -1.f, 1.f)));
    return up.x * d.y - up.y * d.x < 0 ? -degrees : degrees;
}

void Fuwa::Update() {
    if (!isRunning) return;
    // The last leg ends after 4 s or at height 0, not on arrival; Reset then places the figure at
    // home however far it has come.
    if (nowIdx == 19) {
        if (endStartTime < 0) endStartTime = Time::Real();
        if (Time::Real() - endStartTime >= RestAtEnd) return Reset();
    }
    // The direction is that of the whole leg, and the pace is 1 / oneSeconds units a frame, about
    // 0.067 with 15, whatever the frame time.
    const Vec3 step = target - prePos;
    if (glm::length(step) > 1e-4f)
        GetNode().SetLocalPosition(GetNode().LocalPosition() + glm::normalize(step) / oneSeconds);
    if (GetNode().LocalPosition().y <= 0) return Reset();
    if (nowIdx >= 1 && nowIdx <= 18) {
        const Vec3 at = GetNode().LocalPosition();
        // Up for 100 frames and down for 100: with 0.02 a frame that is 2 units each way, and a
        // full cycle cancels out.
        SetLocalY(GetNode(), at.y + (shockYCnt++ % BobFrames < BobFrames / 2 ? shockY : -shockY));
    }
    if (angle != 0) {
        // Turns by a share of the angle still left, so the lean eases in; the last leg uses twice
        // the share.
        GetNode().Rotate({0, 0, angle * Time::Delta() * (nowIdx == 19 ? 1.f : 0.5f)});
        angle = AngleTo(nowIdx == 19 ? endPos : target);
    }
    const Vec3 at = GetNode().LocalPosition();
    // endDistance is compared with a squared distance, so 10 means about 3.2 units. The bobbing
    // can carry the figure wide of that circle, hence the second test on the zigzag legs, which
    // compares distances in x from home.
    const bool near = glm::dot(target - at, target - at) < endDistance;
    const bool past = nowIdx >= 1 && nowIdx <= 17 && std::abs(at.x - nowPos.x) > std::abs(target.x - nowPos.x);
    if ((near || past) && nowIdx < PointCount - 1) AimAt(nowIdx + 1);
}

void Fuwa::Reset() {
    isRunning = false;
    GetNode().SetLocalRotation(NoRotation);
    GetNode().SetLocalPosition(nowPos);
    nowIdx = 0;
}

// TsMoveUp

void TsMoveUp::Bind(Binder& bind) {
    // The step code dereferences tfLiwu21 without a test, while tfChange may be null.
    BIND_PROPERTIES(bind, ttChange);
    BIND_FIELDS(bind, tfLiwu21);
    BIND_OPTIONAL_FIELDS(bind, tfChange);
}

// Rests for more than 5 s of real time, then hops under a constant pull. From height 0 at speed 1,
// losing 0.021 a step, it peaks near 23 units and drops below 0 on the 95th step, where it is set
// back to exactly 0.
void TsMoveUp::FixedUpdate() {
    if (!hopping) {
        if (restSince < 0) restSince = Time::Real();
        if (Time::Real() - restSince <= HopPause) return;
        hopping = true;
        speed = 1;
        if (tfChange && ttChange.size() > 1) ShowPicture(MaterialOf(tfChange), ttChange[1]);
        if (UpStart) UpStart();
    }
    speed -= 0.021f;
    const float y = tfLiwu21->LocalPosition().y + speed;
    if (y >= 0) return SetLocalY(*tfLiwu21, y);
    SetLocalY(*tfLiwu21, 0);
    hopping = false;
    // The new rest is recorded before UpEnd is called, so a listener finds the hop finished.
    restSince = Time::Real();
    if (UpEnd) UpEnd();
    if (tfChange && !ttChange.empty()) ShowPicture(MaterialOf(tfChange), ttChange[0]);
}

// Two jumping parts

void P404e0110::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, pics, huPic1, huPic2);
    BIND_FIELDS(bind, hu1, hu2);
    BIND_OPTIONAL_FIELDS(bind, tf);
}

// Index 1 is the jumping picture and 0 the resting one. A list too short for the index leaves its
// part as it is, and without tf the component's own node takes the first list.
void P404e0110::ShowPictures(std::size_t index) {
    const auto show = [index](const Ref<Node>& part, const std::vector<Ptr<Texture>>& list) {
        if (index < list.size()) ShowPicture(MaterialOf(part), list[index]);
    };
    show(tf ? tf : Ref<Node>(&GetNode()), pics);
    show(hu1, huPic1);
    show(hu2, huPic2);
}

void P404e0110::FixedUpdate() {
    if (resting) {
        // 0 marks the first rest, whose end can't be set before the game clock is read here.
        if (restUntil == 0) restUntil = GameNow() + 0.1f;
        if (GameNow() < restUntil) return;
        resting = false;
        ShowPictures(1);
    }
    speed -= 0.04f;
    // hu1 alone decides the landing. hu2 moves by the same speed and is put at 0 with it, so the
    // two don't drift apart over many jumps. From 0 a jump peaks near 49 units.
    const float y = hu1->LocalPosition().y + speed;
    if (y >= 0) {
        SetLocalY(*hu1, y);
        SetLocalY(*hu2, hu2->LocalPosition().y + speed);
        return;
    }
    SetLocalY(*hu1, 0);
    SetLocalY(*hu2, 0);
    ShowPictures(0);
    speed = 2;
    resting = true;
    restUntil = GameNow() + 0.1f;
}

// The bear

void P40500716::Bind(Binder& bind) {
    AnimalEyeScript::Bind(bind);
    BIND_FIELDS(bind, tfLunzi, tfXiong);
}

void P40500716::FixedUpdate() {
    if (tfLunzi) {
        Vec3 euler = tfLunzi->LocalEuler();
        euler.z = Wrapped(euler.z + 1);
        tfLunzi->SetLocalEuler(euler);
    }
    // Both ends of the bear's path are held for 2 s, and so is the start. It climbs at 0.05 a step
    // and sinks twice as fast, moving as much in x as in y.
    if (turnedAt < 0) turnedAt = Time::Real();
    if (Time::Real() - turnedAt < 2) return;
    const Vec3 at = tfXiong->LocalPosition();
    if (!up) {
        tfXiong->SetLocalPosition({at.x + 0.05f, std::min(at.y + 0.05f, 0.f), at.z});
        if (at.y + 0.05f < 0) return;
        up = true;
        // With 0 the inherited flip-book is due at the next frame, so the eyes start as soon as
        // the bear is up; the 10000 s set at the bottom stops them in practice.
        interval = 0;
    } else {
        tfXiong->SetLocalPosition({at.x - 0.1f, at.y - 0.1f, at.z});
        if (at.y - 0.1f >= -5) return;
        up = false;
        interval = GetInterval();
    }
    turnedAt = Time::Real();
}

// Running lights

void UFOScript::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, tts, interval);
    BIND_FIELDS(bind, tfPic);
}

void UFOScript::Awake() {
    // A light without a renderer leaves a null entry, which keeps the indices equal to those of
    // tfPic.
    for (const Ref<Node>& light : tfPic) mats.push_back(MaterialOf(light));
    preFreshTime = preTypeTime = GameNow();
}

void UFOScript::Show(std::size_t light, std::size_t index) {
    if (light < mats.size() && index < tts.size()) ShowPicture(mats[light], tts[index]);
}

void UFOScript::Update() {
    const float now = GameNow();
    if (now - preFreshTime < interval || tts.empty() || mats.empty()) return;
    preFreshTime = now;
    // The pattern is drawn anew after 4 s, at a refresh. Until the first draw type is 0 and the
    // lights keep their pictures.
    if (now - preTypeTime >= 4) {
        preTypeTime = now;
        type = CommonUtils::GetRandomInt(TYPE_L2R, TYPE_RAND_2 + 1);
    }
    const int count = static_cast<int>(tts.size());
    if (type == TYPE_L2R || type == TYPE_R2L) {
        // Adding count keeps the index from going negative: with 4 pictures, stepping back from 0
        // gives (-1 + 4) % 4 = 3.
        picture = ((picture + (type == TYPE_L2R ? 1 : -1)) % count + count) % count;
        for (std::size_t light = 0; light < mats.size(); ++light) Show(light, static_cast<std::size_t>(picture));
    } else if (type != 0 && mats.size() > 1) {
        // Both random patterns cut the row into blocks that share one random picture, at new
        // places on each refresh. The size is rounded up: 10 lights and 3 groups give 13 / 4 = 3,
        // so blocks of 3, 3, 3 and 1.
        const int groups = CommonUtils::GetRandomInt(1, static_cast<int>(mats.size()));
        const std::size_t size =
            (mats.size() + static_cast<std::size_t>(groups)) / static_cast<std::size_t>(groups + 1);
        for (std::size_t start = 0; start < mats.size(); start += std::max<std::size_t>(size, 1)) {
            const auto drawn = static_cast<std::size_t>(CommonUtils::GetRandomInt(count));
            for (std::size_t light = start; light < std::min(start + size, mats.size()); ++light) Show(light, drawn);
        }
    }
}

REGISTER_COMPONENT(Fuwa);
REGISTER_COMPONENT(TsMoveUp);
REGISTER_COMPONENT(P404e0110);
REGISTER_COMPONENT(P404e0129);
REGISTER_COMPONENT(P40500716);
REGISTER_COMPONENT(UFOScript);

}  // namespace tamsel
