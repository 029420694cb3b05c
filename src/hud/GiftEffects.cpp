/*
 * Plays the effects of an announced gift: particles over a still picture, or a rain of pictures.
 * Both find their assets by the gift's id, which has to pass IsSafeId before it becomes part of a
 * path. Each Play notes the start time and sets a flag, and Update hides the effect once Expired
 * says its time is up. A Play during a running effect starts the clock again.
 */
#include "hud/GiftEffects.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr double ShowSeconds = 10;
constexpr char EffectFolder[] = "Texture/Texiao/", ParticleFolder[] = "Texture/Texiao/Res/template/";
/// Below this height a falling picture also drifts sideways.
constexpr float DriftBelow = 420;

using CommonUtils::GetRandomInt;

bool Expired(double since) {
    return Time::Real() - since >= ShowSeconds;
}

/// A gift's id names its pictures, so only a plain one is looked up.
bool IsSafeId(const std::string& itemId) {
    if (IsPlainName(itemId)) return true;
    DebugTool::LogWarning("[gift effect] not a plain item id: {}", itemId);
    return false;
}

}  // namespace

REGISTER_COMPONENT(TexiaoAll);
REGISTER_COMPONENT(TexiaoUI);

// Particles over a picture.

void TexiaoAll::Bind(Binder& bind) {
    BIND_FIELDS(bind, ttPraticleBG);
}

void TexiaoAll::Start() {
    ttPraticleBG->GetNode().SetActive(false);
}

void TexiaoAll::Play(const std::string& itemId) {
    if (!IsSafeId(itemId)) return;
    // The same id skips loading and reuses the particles already in the scene. When Load finds
    // nothing, the method ends before any state changes, so an effect that is still running goes
    // on undisturbed.
    if (itemId != playId && !Load(itemId)) return;
    isPlaying = true;
    startTime = Time::Real();
    // A gift may have particles but no picture; the background then stays hidden instead of
    // showing an empty widget.
    ttPraticleBG->GetNode().SetActive(ttPraticleBG->GetTexture() != nullptr);
    SetActive(goPraticle, true);
    playId = itemId;
}

bool TexiaoAll::Load(const std::string& itemId) {
    const Ref<Node> particles = EngineTools::GetResources<Node>(ParticleFolder + itemId);
    const Ptr<Texture> background = EngineTools::GetResources<Texture>(EffectFolder + itemId);
    // One of the two is enough. The test comes before the old particles are destroyed, so a gift
    // without assets leaves the previous one whole.
    if (!particles && !background) {
        DebugTool::LogWarning("[TexiaoAll] there is no effect for {}", itemId);
        return false;
    }
    if (goPraticle) goPraticle->Destroy();
    goPraticle = particles;
    if (goPraticle) {
        goPraticle->SetParent(GetNode(), Keep::LocalPose);
        goPraticle->SetLocalPosition({});
    }
    ttPraticleBG->SetTexture(background);
    return true;
}

void TexiaoAll::Update() {
    if (!isPlaying || !Expired(startTime)) return;
    isPlaying = false;
    startTime = 0;
    // The particles are only hidden, and playId is kept, so that the same gift can play again
    // without loading.
    SetActive(goPraticle, false);
    ttPraticleBG->GetNode().SetActive(false);
}

// Falling pictures.

void TexiaoUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tt);
}

void TexiaoUI::Awake() {
    for (Ref<Picture>& picture : tts) {
        const Ref<Node> node = Node::Create("tt", GetNode());
        picture = node->AddComponent<Picture>();
        picture->SetDepth(std::numeric_limits<int>::max());
        picture->SetTouchable(false);
        node->SetLocalPosition({-500, 350, 0});
    }
    for (int i = 0; i < Count; ++i) {
        moveXArr[i] = GetRandomInt(40, 60);
        moveYArr[i] = -GetRandomInt(40, 60);
        scaleArr[i] = GetRandomInt(30, 100);
    }
    tt->GetNode().SetActive(false);
    // The window sleeps until Play switches its node on.
    GetNode().SetActive(false);
}

void TexiaoUI::Play(const std::string& itemId, int direct) {
    if (!IsSafeId(itemId)) return;
    Ptr<Texture> first = EngineTools::GetResources<Texture>(EffectFolder + itemId + "_1");
    Ptr<Texture> second = EngineTools::GetResources<Texture>(EffectFolder + itemId + "_2");
    if (!first && !second) return DebugTool::LogWarning("[TexiaoUI] there are no pictures for {}", itemId);
    // A gift with one picture rains that one alone.
    if (!first) first = second;
    if (!second) second = first;
    GetNode().SetActive(true);
    isPlaying = true;
    startTime = Time::Real();
    // Even places take the first picture and odd ones the second, which makes twenty of each.
    for (int i = 0; i < Count; ++i) tts[i]->SetTexture(i % 2 == 0 ? first : second);
    Scatter(direct);
}

void TexiaoUI::Scatter(int direct) {
    for (int i = 0; i < Count; ++i) {
        Node& node = tts[i]->GetNode();
        // With any other direction the pictures keep their places and just fall straight down.
        if (direct == FromLeft || direct == FromTop || direct == FromRight) {
            const int x = direct == FromLeft  ? GetRandomInt(-800, 100)
                          : direct == FromTop ? GetRandomInt(-550, 550)
                                              : GetRandomInt(-100, 800);
            // The spread of heights staggers the rain: low pictures come into view early, high
            // ones later.
            node.SetLocalPosition({static_cast<float>(x), static_cast<float>(GetRandomInt(400, 1200)), 0});
        }
        // The drift leads away from the starting side: from the left it is positive, from the
        // right negative, and from the top there is none.
        moveXArr[i] = direct == FromLeft ? GetRandomInt(80, 120) : direct == FromRight ? GetRandomInt(-120, -80) : 0;
        moveYArr[i] = -GetRandomInt(80, 120);
        scaleArr[i] = GetRandomInt(30, 100);
        node.SetLocalScale(Vec3(1));
        tts[i]->SetSize(Vec2(static_cast<float>(scaleArr[i])));
        rotateArr[i] = GetRandomInt(10, 20);
    }
}

void TexiaoUI::Update() {
    if (!isPlaying) return;
    if (Expired(startTime)) {
        isPlaying = false;
        startTime = 0;
        GetNode().SetActive(false);
        return;
    }
    const float step = Time::FixedDelta();
    for (int i = 0; i < Count; ++i) {
        Node& node = tts[i]->GetNode();
        Vec3 at = node.LocalPosition();
        // A picture that starts at 1000 first falls 580 straight down, and only then begins to
        // drift.
        if (at.y < DriftBelow) at.x += step * moveXArr[i];
        at.y += step * moveYArr[i];
        node.SetLocalPosition(at);
        // A spin of 15 turns the picture by 1.5 in each Update.
        node.Rotate({0, 0, rotateArr[i] * 0.1f});
    }
}

}  // namespace tamsel
