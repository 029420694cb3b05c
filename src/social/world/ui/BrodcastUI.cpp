#include "social/world/ui/BrodcastUI.h"

#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "social/gift/GiftMgr.h"
#include "social/world/WorldMsgMng.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

/// Effect codes: 1 to 3 rain for the player's own gifts only, 11 to 13 rain for everybody's.
constexpr int OwnRainLast = 3, RainFirst = 11, RainLast = 13, RainBase = 10;

/// Where the line runs: below the bars at the top, over the scene, or to the left of a panel on the right; in the
/// street below the card of the house in front, which stands under the bars; along the foot of the screen while a
/// window is open, whose title and tabs stand where it would otherwise pass.
constexpr Vec2 BelowBars{40, -150}, BesidePanel{-308, -150}, BelowHouseCard{40, -340}, AtFoot{40, 2};

}  // namespace

REGISTER_COMPONENT(BrodcastUI);

void BrodcastUI::Play() {
    if (const Ref<BrodcastUI> line = i())
        line->PlayNotice();
    else
        AddUI();
}

void BrodcastUI::PlayTexiao(const std::string& itemId, bool isMy) {
    const Ptr<BagItem> gift = itemId.empty() ? nullptr : GiftMgr::i().GetItem(itemId);
    if (!gift || gift->praticle <= 0) return;
    const int effect = gift->praticle;
    if (effect <= OwnRainLast) {
        if (isMy) PlayRain(itemId, effect);
    } else if (effect >= RainFirst && effect <= RainLast) {
        PlayRain(itemId, effect - RainBase);
    } else {
        PlayParticles(itemId);
    }
}

void BrodcastUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, place, strip, sysMsg);
}

void BrodcastUI::Start() {
    vMsgPos0.y = vMsgPos1.y = sysMsg->GetNode().LocalPosition().y;
    SetShow(false);
    PlayNotice();
}

void BrodcastUI::PlayNotice() {
    const bool playing = isPlaying;
    const Ptr<WorldMsgData> msg = WorldMsgMng::i().TakeNext(playing);
    if (!msg) return;
    isPlaying = false;
    PlayNotice(msg->FormatMsg(), msg->id);
    PlayTexiao(msg->itemId, msg->isMy);
}

float BrodcastUI::PlayNotice(const std::string& strNotice, int id) {
    isPlaying = true;
    nowPlayingId = id;
    DebugTool::Log("[BrodcastUI.PlayNotice] text : {}", strNotice);
    if (strNotice.empty()) {
        isPlaying = false;
        return 0;
    }
    Node& label = sysMsg->GetNode();
    label.SetLocalPosition(vMsgPos0);
    PlaceLine();
    sysMsg->SetText(strNotice);
    label.SetActive(true);
    const float width = sysMsg->TextSize().x;
    SetShow(true);
    const float time = (vMsgPos1.x - width) * -PLAY_NOTICE_SPEED;
    TSTweenTool::SetTweenPosition(label, 0, time, vMsgPos0, {vMsgPos1.x - width, vMsgPos1.y, vMsgPos1.z}, Ease::Linear);
    StartRoutine(PlayNoticeEnd(time, id));
    return time;
}

Routine BrodcastUI::PlayNoticeEnd(float time, int id) {
    co_await Seconds(time);
    isPlaying = false;
    if (id != nowPlayingId) co_return;
    SetShow(false);
    PlayNotice();
}

void BrodcastUI::Update() {
    if (isPlaying) PlaceLine();  // a window opened or closed as the line scrolled
}

void BrodcastUI::PlaceLine() {
    const bool overWindow = UIParent::HasChild(UILayerDef::MiddleLayer);
    const Align anchor = overWindow ? Align::Bottom : Align::Top;
    const bool inStreet = GlobalParameters::CurLocation() == Location::Street;
    const Vec2 offset = overWindow ? AtFoot : PanelOnRight() ? BesidePanel : inStreet ? BelowHouseCard : BelowBars;
    if (place->Layout().anchor == anchor && place->Layout().offset == offset) return;
    LayoutStyle& layout = place->EditLayout();
    layout.anchor = anchor;
    layout.offset = offset;
}

void BrodcastUI::SetShow(bool show) {
    SetActive(strip, show);
}

}  // namespace tamsel
