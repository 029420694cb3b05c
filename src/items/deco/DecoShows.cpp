/*
 * Steps six animated decorations from FixedUpdate, each a small state machine with its own timers.
 * Waits compare a stored moment with the clock, while movement advances per step, so its pace
 * follows the fixed step rate. GroupHop and SeatLights keep bare state and touch no nodes: their
 * owners call Next or Tick, then copy the heights or lights to the scene.
 */
#include "items/deco/DecoShows.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"

namespace tamsel {
namespace {

// An empty or reversed range yields x without a draw, so {3, 3} is a steady 3 seconds.
float Drawn(Vec2 range) {
    return range.x < range.y ? Random::Range(range.x, range.y) : range.x;
}

}  // namespace

// The couplet

void P404e0101::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, randSecondsRange, randChangeTypeSecondsRange);
    BIND_FIELDS(bind, duiLianAll);
}

void P404e0101::Start() {
    ShowAll(false);
    Redraw();
    changedAt = Time::Real();
}

void P404e0101::ShowAll(bool on) {
    for (const Ref<Node>& character : duiLianAll) SetActive(character, on);
    shown = on ? duiLianAll.size() : 0;
}

void P404e0101::Redraw() {
    randSeconds = Drawn(randSecondsRange);
    randChangeTypeSeconds = Drawn(randChangeTypeSecondsRange);
}

// `shown` tells the stages apart: a full couplet waits, is hidden and flips the mode, and an
// unfinished one is filled by mode 0 in one go or by mode 1 a character at a time. The early
// returns skip Redraw, so a drawn wait holds until the next change.
void P404e0101::FixedUpdate() {
    const double now = Time::Real(), since = now - changedAt;
    if (shown >= duiLianAll.size()) {
        if (since < randChangeTypeSeconds) return;
        ShowAll(false);
        mode = 1 - mode;
        // The characters that come one by one start at once; all at once waits a second.
        changedAt = mode == 0 ? now : now - 1e6;
    } else if (mode == 0) {
        if (since < 1) return;
        ShowAll(true);
        changedAt = now;
    } else {
        if (since < randSeconds) return;
        SetActive(duiLianAll[shown++], true);
        changedAt = now;
    }
    Redraw();
}

// The bell

void P404e0105::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, pics, interval);
    BIND_FIELDS(bind, tfZhong);
    BIND_OPTIONAL_FIELDS(bind, tf);
}

void P404e0105::Awake() {
    mat = MaterialOf(tf ? tf : Ref<Node>(&GetNode()));
    pictureAt = Time::Now();
}

// While changePic holds, each interval brings a picture and restarts the swing. After the last
// picture it is false, so the bell can ring down undisturbed.
void P404e0105::FixedUpdate() {
    if ((changePic || !swinging) && Time::Now() - pictureAt >= interval) NextPicture();
    if (swinging) SwingBell();
}

void P404e0105::NextPicture() {
    pictureAt = Time::Now();
    if (!pics.empty()) {
        ShowPicture(mat, pics[picture]);
        picture = (picture + 1) % pics.size();
        if (picture == 0) changePic = false;
    }
    swinging = true;
    count = 0;
}

// Turns the bell one degree a step and narrows its arc at each reversal. With subShakeAngle 3,
// count 0 turns it back past 30 degrees, count 1 below 333, which is 27 on the other side; the
// tenth reversal stops it. The tests against 180 keep the sides apart, or 350 would pass for more
// than 30.
void P404e0105::SwingBell() {
    const float angle = Wrapped(tfZhong->LocalEuler().z);
    const float spread = subShakeAngle * static_cast<float>(count);
    if (dir > 0 && angle > 30 - spread && angle < 180) {
        dir = -1;
        ++count;
    } else if (dir < 0 && angle < 330 + spread && angle >= 180) {
        dir = 1;
        ++count;
    }
    if (count >= Turns) {
        SetLocalEulerZ(*tfZhong, 0);
        swinging = false;
        changePic = true;
        pictureAt = Time::Now();
        return;
    }
    SetLocalEulerZ(*tfZhong, Wrapped(angle + dir));
}

// The kiss

void P404e0114::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, speed);
    BIND_FIELDS(bind, tfLeft, tfRight);
    BIND_OPTIONAL_FIELDS(bind, tfFushi);
}

// Each part floats from its starting height to 10 above it, at a pace of its own. FixedUpdate
// walks `floats` and tfFushi by one index, so tfFushi must not shrink after this.
void P404e0114::Start() {
    for (const Ref<Node>& part : tfFushi) {
        const float y = part->LocalPosition().y;
        floats.push_back({y, y + 10, Random::Range(0.1f, 0.2f)});
    }
    Blink(false);
}

void P404e0114::Blink(bool on) {
    for (const Ref<Node>& figure : {tfLeft, tfRight}) {
        const Ref<AnimalEyeScript> eyes = figure->GetComponent<AnimalEyeScript>();
        if (!eyes) continue;
        eyes->SetEnabled(on);
        eyes->preFreshTime = GameNow();
        eyes->randIntrval = false;
    }
}

// Only tfLeft's x decides the phase; tfRight takes the same steps mirrored. At speed 0.5 the way
// from 15 to 3 takes 24 steps. The parts float first because the cases below return early.
void P404e0114::FixedUpdate() {
    for (std::size_t i = 0; i < floats.size(); ++i)
        SetLocalY(*tfFushi[i], floats[i].Next(tfFushi[i]->LocalPosition().y));
    const float left = tfLeft->LocalPosition().x;
    const auto step = [this](float by) {
        SetLocalX(*tfLeft, tfLeft->LocalPosition().x + by);
        SetLocalX(*tfRight, tfRight->LocalPosition().x - by);
    };
    switch (phase) {
        case Phase::Approach:
            if (left > KissX) return step(-speed);
            phase = Phase::Kiss;
            kissedAt = Time::Real();
            return Blink(true);
        case Phase::Kiss:
            if (Time::Real() - kissedAt < 3) return;
            phase = Phase::Apart;
            return Blink(false);
        case Phase::Apart:
            if (left < ApartX) return step(speed);
            phase = Phase::Approach;
    }
}

// The hat

void P40500710::Bind(Binder& bind) {
    BIND_FIELDS(bind, tfMaozi);
    BIND_OPTIONAL_FIELDS(bind, tfWujiaoX, tfDeng);
}

void P40500710::Awake() {
    starMat = MaterialOf(tfWujiaoX);
    lampAt = Time::Now();
}

void P40500710::FixedUpdate() {
    if (starMat) star.Next(*starMat);
    if (tfDeng && Time::Now() - lampAt >= 2) {
        lampAt = Time::Now();
        tfDeng->SetActive(!tfDeng->ActiveSelf());
    }
    // `hopping` starts true, so only the later hops wait for these 4 seconds.
    if (!hopping && Time::Now() - hatLandedAt > 4) {
        hopping = true;
        upright = false;
    }
    if (hopping) HopHat();
}

// The height gains the speed as it was before this step's 0.02 came off, so from speed 1 the hat
// climbs 50 steps, 1 + 0.98 + ... + 0.02, to about 25.5 above its start.
void P40500710::HopHat() {
    const float before = hatSpeed;
    hatSpeed -= 0.02f;
    if (hatSpeed > 0 || !upright) tfMaozi->Rotate({0, 0, 6});
    // Upright is sought only on the way down, once the climb has turned the hat most of the way
    // round. A step turns 6 degrees, so it is caught just past zero and the remainder is squared
    // off.
    if (hatSpeed <= 0 && !upright && Wrapped(tfMaozi->Euler().z) < 4) {
        upright = true;
        tfMaozi->SetEuler({0, GetNode().Euler().y, 0});
    }
    const float y = tfMaozi->LocalPosition().y + before;
    if (y >= HatFloor) return SetLocalY(*tfMaozi, y);
    SetLocalY(*tfMaozi, HatFloor);
    hopping = false;
    hatSpeed = 1;
    hatLandedAt = Time::Now();
}

// The sleigh

bool GroupHop::Next() {
    const float giftSpeed = parts.size() > 5 ? parts[5].speed : 0;
    bool allDown = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        if (part.landed) continue;
        // The sleigh waits in the air for the last gift to turn, then drops fast.
        const float fall = i == 0 ? (giftSpeed > 0 ? 0.01f : 0.05f) : part.fall;
        part.speed -= rising ? part.rise : fall;
        part.y += part.speed;
        const bool down = i == 0 ? part.y <= 0 : part.y < 0;
        if (!rising && down) {
            // A landed part keeps its rates and lies at height 0 until the others are down.
            part = {part.rise, part.fall, 0, 0, true};
            continue;
        }
        allDown = false;
    }
    // The sleigh's speed ends the climb for all parts. With a rise of 0.03 it drops below zero at
    // step 34, when part 5, at 0.025, still has 0.15 and needs about 6 more steps to turn; until
    // then the sleigh gathers speed by only 0.01 a step.
    if (rising && !parts.empty() && parts[0].speed <= 0) rising = false;
    if (!allDown) return false;
    // The members left out return to their defaults: speed 1, height 0, not landed.
    for (Part& part : parts) part = {part.rise, part.fall};
    rising = true;
    return true;
}

// Each pair holds the rates of rise and fall, in the order of Parts. Next chooses the first part's
// fall itself; for the others a low second number, like the last one's 0.01, means a slow descent.
GroupHop P40500711::Hop() {
    GroupHop hop;
    hop.parts = {{0.03f, 0.05f},   {0.021f, 0.021f}, {0.022f, 0.022f}, {0.023f, 0.023f}, {0.024f, 0.024f},
                 {0.025f, 0.025f}, {0.03f, 0.02f},   {0.03f, 0.015f},  {0.03f, 0.01f}};
    return hop;
}

void P40500711::Bind(Binder& bind) {
    AnimalEyeScript::Bind(bind);
    BIND_FIELDS(bind, tfChe, tfLiwu21, tfLiwu22, tfLiwu23, tfLiwu24, tfLiwu25, tfLiwuDai, tfTangguo, tfWazi);
}

std::array<Ref<Node>, 9> P40500711::Parts() const {
    return {tfChe, tfLiwu21, tfLiwu22, tfLiwu23, tfLiwu24, tfLiwu25, tfLiwuDai, tfTangguo, tfWazi};
}

void P40500711::FixedUpdate() {
    if (resting) {
        if (Time::Real() - restSince <= 5) return;
        resting = false;
    }
    resting = hop.Next();
    // The step that ends a hop still writes the heights below, which Next has just reset to 0, so
    // the parts lie on the ground through the rest.
    if (resting) restSince = Time::Real();
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) SetLocalY(*parts[i], hop.parts[i].y);
}

// The Ferris wheel's seat lights

SeatLights::SeatLights(std::size_t seats, double now) : lit(seats, false), typeAt(now), changedAt(now) {
    if (seats) lit[0] = true;
}

// Leaves `lit` and `seat` alone, so a pattern takes over the lights as the last one left them.
void SeatLights::Begin(Type next) {
    type = next;
    interval = 1;
    rounds = changes = 0;
    lighting = true;
    startSeat = seat;
}

// The two rotations end by time, after 7 seconds; Round and AllLight end by count within Change,
// which is why typeAt is set again after it. However late a call comes, it makes one change at
// most.
bool SeatLights::Tick(double now) {
    if (lit.empty()) return false;
    if ((type == LIGHT_TYPE_ROTATE_LEFT || type == LIGHT_TYPE_ROTATE_RIGHT) && now - typeAt >= 7) {
        Begin(type == LIGHT_TYPE_ROTATE_LEFT ? LIGHT_TYPE_ROTATE_RIGHT : LIGHT_TYPE_ROUND_LEFT);
        typeAt = now;
    }
    if (now - changedAt < interval) return false;
    changedAt = now;
    const Type before = type;
    Change();
    if (type != before) typeAt = now;
    return true;
}

void SeatLights::Change() {
    switch (type) {
        case LIGHT_TYPE_ROTATE_LEFT: return Rotate(-1);
        case LIGHT_TYPE_ROTATE_RIGHT: return Rotate(1);
        case LIGHT_TYPE_ROUND_LEFT: return Round();
        case LIGHT_TYPE_ALL_LIGHT: return AllLight();
        case LIGHT_TYPE_ROUND_RIGHT: return;
    }
}

// Adding count keeps the remainder from going negative: seat 0 of 8 moved by -1 gives 7. Waits
// shrink from 1 second by 0.1 a move, so after about 5.5 seconds the light moves at every Tick.
void SeatLights::Rotate(int by) {
    const auto count = static_cast<int>(lit.size());
    lit[seat] = false;
    seat = static_cast<std::size_t>((static_cast<int>(seat) + by + count) % count);
    lit[seat] = true;
    interval = std::max(interval - 0.1f, 0.f);
}

// Runs six laps from startSeat, which light and darken the seats by turns. The start seat closes a
// lap and is flipped at once to open the next; the sixth lap leaves all dark.
void SeatLights::Round() {
    interval -= 0.1f;
    seat = (seat + 1) % lit.size();
    lit[seat] = lighting;
    if (seat != startSeat) return;
    if (++rounds <= 5) {
        lighting = !lighting;
        lit[startSeat] = lighting;
        return;
    }
    Begin(LIGHT_TYPE_ALL_LIGHT);
}

// Makes ten changes: the whole wheel goes on, off, on, off, on, then every other seat is lit, odd
// ones first, swapping each time.
void SeatLights::AllLight() {
    for (std::size_t i = 0; i < lit.size(); ++i)
        lit[i] = changes < 5 ? changes % 2 == 0 : (static_cast<int>(i) + changes) % 2 == 0;
    if (++changes < 10) return;
    Begin(LIGHT_TYPE_ROTATE_LEFT);
}

// The Ferris wheel

void P40500712::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, ttYiziLight, ttYiziNormal, houziMoveX);
    BIND_FIELDS(bind, tfMoTianLun, tfMoYizi);
    BIND_OPTIONAL_FIELDS(bind, tfLight, tfMoTianLunXiao, tfHouzi, tfHouziLunzi);
}

void P40500712::Awake() {
    ringMat = MaterialOf(tfLight);
    // Seats, materials and lights share one index, which ShowSeats relies on.
    for (const Ref<Node>& seat : tfMoYizi) seatMats.push_back(MaterialOf(seat));
    lights = SeatLights(tfMoYizi.size(), Time::Real());
    ShowSeats();
}

void P40500712::ShowSeats() {
    for (std::size_t i = 0; i < seatMats.size(); ++i)
        ShowPicture(seatMats[i], lights.Lit()[i] ? ttYiziLight : ttYiziNormal);
}

void P40500712::FixedUpdate() {
    if (ringMat) ring.Next(*ringMat);
    SpinZ(tfMoTianLun, 1);
    SpinZ(tfMoTianLunXiao, 1);
    for (const Ref<Node>& seat : tfMoYizi) KeepUpright(seat, GetNode());
    if (tfHouzi) {
        // This PingPong lives for one step, so the direction must be copied back to monkeyDir or
        // the turn at either end would be lost.
        PingPong ride{-10, 25, houziMoveX, monkeyDir};
        SpinZ(tfHouziLunzi, monkeyDir > 0 ? -6.f : 6.f);
        SetLocalX(*tfHouzi, ride.Next(tfHouzi->LocalPosition().x));
        monkeyDir = ride.dir;
    }
    if (lights.Tick(Time::Real())) ShowSeats();
}

REGISTER_COMPONENT(P404e0101);
REGISTER_COMPONENT(P404e0105);
REGISTER_COMPONENT(P404e0114);
REGISTER_COMPONENT(P40500710);
REGISTER_COMPONENT(P40500711);
REGISTER_COMPONENT(P40500712);

}  // namespace tamsel
