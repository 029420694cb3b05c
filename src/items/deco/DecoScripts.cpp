/*
 * Moves and redraws the parts of decoration models. The flip-book classes extend UpdateFunc or add
 * a FixedUpdate beside the inherited picture clock, while the plain components drive their parts
 * straight from Update or FixedUpdate. Steps scaled by Time::Delta or Time::FixedDelta are rates
 * per second; the rest are amounts per call, so they follow the frame or step rate. Parts bound as
 * optional are tested before use, here or in the helper that takes them.
 */
#include "items/deco/DecoScripts.h"

#include <cmath>

#include "common/DateTime.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"

namespace tamsel {

// Flip-books with something more

void AnimalUnicornScript::Bind(Binder& bind) {
    AnimalEyeScript::Bind(bind);
}

void AnimalUnicornScript::UpdateFunc() {
    // Rocks on each frame, outside the picture clock, which lets most frames pass without a
    // change.
    swing.Next(GetNode());
    AnimalEyeScript::UpdateFunc();
}

void P404e0139::Bind(Binder& bind) {
    AnimalScript::Bind(bind);
    // Start copies nowInterval over the interval that the base binds, so this value sets the pace.
    BIND_PROPERTIES(bind, nowInterval);
}

// A negative preRoundTime means that no round has ended yet. The last picture stays up for the
// second of rest, and since the 0.2 s interval has run out by then, the first one follows at once.
void P404e0084::UpdateFunc() {
    if (preRoundTime >= 0 && GameNow() - preRoundTime < 1) return;
    AnimalScript::UpdateFunc();
}

void P404e0084::OneRoundEnd() {
    preRoundTime = GameNow();
}

void P404e0081::Bind(Binder& bind) {
    AnimalScript::Bind(bind);
    BIND_PROPERTIES(bind, rotateAngle, minAngle);
    BIND_OPTIONAL_FIELDS(bind, tf1, tf2, tf3);
}

void P404e0081::UpdateFunc() {
    AnimalScript::UpdateFunc();
    if (tf1) {
        // The step depends on the frame time, so the swing is built afresh and its direction
        // copied back. Without that copy the part would turn at its upper bound, forget it, and
        // hang there trembling.
        Swing swing{rotateAngle * Time::Delta(), minAngle, dir};
        swing.Next(*tf1);
        dir = swing.dir;
    }
    // Comes after the swing, so that a turn passed down from tf1 is undone in the same frame.
    KeepUpright(tf2, GetNode());
    KeepUpright(tf3, GetNode());
}

void P404e0083::Bind(Binder& bind) {
    AnimalScript::Bind(bind);
    BIND_PROPERTIES(bind, rotateAngle);
    BIND_OPTIONAL_FIELDS(bind, tf1);
}

void P404e0083::UpdateFunc() {
    AnimalScript::UpdateFunc();
    // rotateAngle is in degrees per second.
    SpinZ(tf1, rotateAngle * Time::Delta());
}

void LotusEyes::Bind(Binder& bind) {
    AnimalEyeScript::Bind(bind);
    BIND_OPTIONAL_FIELDS(bind, tfLianhua);
}

// Runs beside the blinking, which stays in Update; a subclass that overrides this has to call it
// to keep the lotus rocking.
void LotusEyes::FixedUpdate() {
    if (tfLianhua) lotus.Next(*tfLianhua);
}

void P404e0135::Bind(Binder& bind) {
    LotusEyes::Bind(bind);
    BIND_OPTIONAL_FIELDS(bind, tfStar1);
}

void P404e0135::FixedUpdate() {
    LotusEyes::FixedUpdate();
    // Looked up here rather than in Awake, which AnimalScript uses to fetch the flip-book's own
    // material. While there is none, the lookup is repeated at the next step.
    if (!starMat) starMat = MaterialOf(tfStar1);
    if (starMat) star.Next(*starMat);
}

void P40500715::Bind(Binder& bind) {
    AnimalEyeScript::Bind(bind);
    BIND_OPTIONAL_FIELDS(bind, tfItem1, tfItem2, tfItem3);
}

void P40500715::FixedUpdate() {
    const std::array parts{tfItem1, tfItem2, tfItem3};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The angles are kept as signed numbers instead of being read from the nodes, because
        // bounds such as -20 can't be compared with angles that wrap at 360. They advance even for
        // a missing part.
        angles[i] = swings[i].Next(angles[i]);
        if (parts[i]) SetLocalEulerZ(*parts[i], angles[i]);
    }
}

// Light and time

void LightScript::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, tts);
}

void LightScript::Awake() {
    Refresh();
    // Checks once a minute, so the picture changes up to a minute after six o'clock.
    InvokeRepeating(60, 60, &LightScript::Refresh);
}

void LightScript::Refresh() {
    // Picture 0 is for day and 1 for night; with fewer than two, the model keeps its own.
    if (tts.size() < 2) return;
    ShowPicture(MaterialOf(&GetNode()), tts[IsNightHour(DateTime::Now().Hour()) ? 1 : 0]);
}

void TsClock::Bind(Binder& bind) {
    BIND_FIELDS(bind, tfHour, tfMin);
    BIND_OPTIONAL_FIELDS(bind, tfSeconds);
}

// The minutes carry the hour hand on and the seconds the minute hand. 15:30:30 gives (0.5 + 15) *
// 30 = 465 for the hour, which is 105 after a full turn, (0.5 + 30) * 6 = 183 for the minute and
// 180 for the second.
Vec3 TsClock::HandAngles(int hour, int minute, int second) {
    return {(static_cast<float>(minute) / 60 + static_cast<float>(hour)) * 30,
            (static_cast<float>(second) / 60 + static_cast<float>(minute)) * 6, static_cast<float>(second) * 6};
}

void TsClock::Update() {
    const DateTime now = DateTime::Now();
    // Sets the hands once per second, not per frame; the initial -1 matches no second, so the
    // first frame sets them.
    if (now.Second() == shownSecond) return;
    shownSecond = now.Second();
    const Vec3 hands = HandAngles(now.Hour(), now.Minute(), now.Second());
    SetLocalEulerZ(*tfHour, hands.x);
    SetLocalEulerZ(*tfMin, hands.y);
    if (tfSeconds) SetLocalEulerZ(*tfSeconds, hands.z);
}

// Parts that move by themselves

void TsColor::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, tf);
}

void TsColor::Awake() {
    mat = MaterialOf(tf ? tf : Ref<Node>(&GetNode()));
}

void TsColor::FixedUpdate() {
    if (mat) fade.Next(*mat);
}

void TsMove::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, addMoveY, moveTime);
    BIND_FIELDS(bind, tfMove);
}

// Rises by addMoveY a step until moveTime seconds of real time have passed, then sinks at the same
// pace to exactly 0.
void TsMove::FixedUpdate() {
    if (since < 0) since = Time::Real();
    const float y = tfMove->LocalPosition().y;
    if (!sinking) {
        SetLocalY(*tfMove, y + addMoveY);
        sinking = Time::Real() - since >= moveTime;
    } else if (y - addMoveY <= 0) {
        SetLocalY(*tfMove, 0);
        sinking = false;
        // The next rise is timed from the landing; with the old time it would end after a single
        // step.
        since = Time::Real();
    } else {
        SetLocalY(*tfMove, y - addMoveY);
    }
}

void TsRotate::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, rotateAngle);
    BIND_OPTIONAL_FIELDS(bind, tf);
}

// With 120 degrees per second a turn takes 3 s, about the y axis of tf or, without it, of the
// component's own node.
void TsRotate::FixedUpdate() {
    (tf ? *tf : GetNode()).Rotate({0, rotateAngle * Time::FixedDelta(), 0});
}

void Fengche::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, rotateAngle);
    BIND_FIELDS(bind, tfFengYe);
}

void Fengche::Update() {
    SpinZ(tfFengYe, rotateAngle * Time::Delta());
}

void Crystal::Update() {
    const Ref<Node> child = GetNode().Find("child");
    if (!child) return;
    // A cycle of 401 frames: 200 up by 0.01, 200 down and one still, so the child rises 2 units
    // and returns to where it began. Without a child the count stands still.
    const int phase = frame++ % 401;
    const float y = child->LocalPosition().y;
    if (phase < 200)
        SetLocalY(*child, y + 0.01f);
    else if (phase < 400)
        SetLocalY(*child, y - 0.01f);
}

void P404e0078::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, btmY, topY, moveDistance);
    BIND_FIELDS(bind, itemTf);
}

void P404e0078::Update() {
    // moveDistance is in units per second, so 10 to 60 at 2 takes 25 s. The direction has to
    // outlive this temporary, or the part would stay at the top.
    PingPong bob{btmY, topY, moveDistance * Time::Delta(), dir};
    SetLocalY(*itemTf, bob.Next(itemTf->LocalPosition().y));
    dir = bob.dir;
}

void P404e0079::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, rotateAngle);
    BIND_FIELDS(bind, itemTf);
    BIND_OPTIONAL_FIELDS(bind, itemTf2, itemTf3, itemTf4, itemTf5);
}

void P404e0079::Update() {
    // The wheel turns first; the cabins are then set upright against its new angle. Missing cabins
    // are skipped by KeepUpright.
    SpinZ(itemTf, rotateAngle * Time::Delta());
    for (const Ref<Node>& cabin : {itemTf2, itemTf3, itemTf4, itemTf5}) KeepUpright(cabin, GetNode());
}

// Binds nothing: the swing keeps the values given in the class.
void P404e0111::Bind(Binder&) {}

void P404e0113::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, pics, speed);
    BIND_FIELDS(bind, tfFlying);
}

void P404e0113::Awake() {
    mat = MaterialOf(tfFlying);
    if (pics.size() > 1) ShowPicture(mat, pics[1]);
}

// Flies towards negative x and jumps back to 0 beyond -120: with a speed of 2 that is the 61st
// step from 0. It then waits 0.1 s with picture 0.
void P404e0113::FixedUpdate() {
    if (GameNow() < restUntil) return;
    const float x = tfFlying->LocalPosition().x - speed;
    if (x >= -120) return SetLocalX(*tfFlying, x);
    SetLocalX(*tfFlying, 0);
    if (!pics.empty()) ShowPicture(mat, pics[0]);
    restUntil = GameNow() + 0.1f;
    // The delay equals the rest, so picture 1 is back about when the flight resumes.
    if (pics.size() > 1) Invoke(0.1f, [this] { ShowPicture(mat, pics[1]); });
}

void P4050070d::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, rotateAngle);
    BIND_OPTIONAL_FIELDS(bind, tfFengYe, tfYun1, tfYun2, tfYun3, tfYun5);
}

void P4050070d::FixedUpdate() {
    if (tfFengYe) SpinZ(tfFengYe, rotateAngle * Time::FixedDelta());
    // Each cloud has its own range and pace, so they don't bob in unison; tfYun5 drifts sideways
    // instead.
    const std::array bobbing{tfYun1, tfYun2, tfYun3};
    for (std::size_t i = 0; i < bobbing.size(); ++i)
        if (bobbing[i]) SetLocalY(*bobbing[i], clouds[i].Next(bobbing[i]->LocalPosition().y));
    if (tfYun5) SetLocalX(*tfYun5, sway.Next(tfYun5->LocalPosition().x));
}

void P4050070e::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, tfLianhua, tfDengLong, tfStar1, tfStar2);
}

void P4050070e::Awake() {
    star1Mat = MaterialOf(tfStar1);
    star2Mat = MaterialOf(tfStar2);
}

void P4050070e::FixedUpdate() {
    if (tfLianhua) lotus.Next(*tfLianhua);
    if (tfDengLong) {
        const Vec3 at = tfDengLong->LocalPosition();
        // Both ranges are 20 wide with the same step, so x and y take equally long and the lantern
        // repeats one closed path.
        tfDengLong->SetLocalPosition({lanternX.Next(at.x), lanternY.Next(at.y), at.z});
    }
    if (star1Mat) star1.Next(*star1Mat);
    if (star2Mat) star2.Next(*star2Mat);
}

void P4050070f::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, tfKulou, tfZhuHuo, tfMoon);
}

void P4050070f::Awake() {
    flameMat = MaterialOf(tfZhuHuo);
}

void P4050070f::FixedUpdate() {
    if (tfKulou) {
        // x stands for the whole scale, since the same amount is added to all three axes.
        // Shrinking goes by 0.01 a step and growing by 0.03, so the skull swells three times as
        // fast as it dwindles.
        const float scale = tfKulou->LocalScale().x;
        if (shrinking && scale < 0.1f) shrinking = false;
        if (!shrinking && scale > 1) shrinking = true;
        tfKulou->SetLocalScale(tfKulou->LocalScale() + Vec3(shrinking ? -0.01f : 0.03f));
    }
    if (flameMat) flame.Next(*flameMat);
    if (tfMoon) {
        const Vec3 at = tfMoon->LocalPosition();
        const Vec2 centre{-6, 55};
        // Radius and angle are taken from the present position, so the moon keeps the distance at
        // which the model placed it. At 0.1 degrees a step a round takes 3600 steps.
        const float radius = glm::distance(Vec2(at), centre);
        moonAngle = glm::degrees(std::atan2(at.y - centre.y, at.x - centre.x)) + 0.1f;
        tfMoon->SetLocalPosition({centre.x + radius * std::cos(glm::radians(moonAngle)),
                                  centre.y + radius * std::sin(glm::radians(moonAngle)), -10});
    }
}

// FlipBookAt and LotusEyes serve as bases and are not registered themselves.
REGISTER_COMPONENT(AnimalUnicornScript);
REGISTER_COMPONENT(P404e0032);
REGISTER_COMPONENT(P404e0080);
REGISTER_COMPONENT(P404e0139);
REGISTER_COMPONENT(P404e0084);
REGISTER_COMPONENT(P404e0081);
REGISTER_COMPONENT(P404e0083);
REGISTER_COMPONENT(P404e0135);
REGISTER_COMPONENT(P404e0136);
REGISTER_COMPONENT(P42904009);
REGISTER_COMPONENT(P40500715);
REGISTER_COMPONENT(LightScript);
REGISTER_COMPONENT(TsClock);
REGISTER_COMPONENT(TsColor);
REGISTER_COMPONENT(TsMove);
REGISTER_COMPONENT(TsRotate);
REGISTER_COMPONENT(Fengche);
REGISTER_COMPONENT(Crystal);
REGISTER_COMPONENT(P404e0078);
REGISTER_COMPONENT(P404e0079);
REGISTER_COMPONENT(P404e0111);
REGISTER_COMPONENT(P404e0113);
REGISTER_COMPONENT(P4050070d);
REGISTER_COMPONENT(P4050070e);
REGISTER_COMPONENT(P4050070f);
REGISTER_COMPONENT(PaoMo);

}  // namespace tamsel
