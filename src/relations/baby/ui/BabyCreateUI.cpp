/*
 * Runs the window where the player picks a chance in steps of ten and pays bones to mate all ready
 * pairs at once. FreshLabels derives the price per pair from the chosen rate and keeps it in
 * needBones, which the OK button and MateAll then hand to BabyMgr. The pair count stays with
 * BabyMgr and is read afresh each time.
 */
#include "relations/baby/ui/BabyCreateUI.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "relations/InterConst.h"
#include "relations/baby/BabyMgr.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int BonesAStep = 25, BonesOutsideChina = 15;

}  // namespace

REGISTER_COMPONENT(BabyCreateUI);

int BabyCreateUI::NeedBones(int rate, int extremeVip, bool chinese) {
    // The starting 10 % and the VIP's bonus are free, and a bonus larger than the rest gives 0,
    // not a negative price. The division drops a part of a step: rate 40 with a bonus of 5 leaves
    // 25, so two steps, which is 50 bones, or 65 outside the Chinese edition.
    const int excess = std::max(0, rate - initBabyRate - InterConst::VipAddRate(extremeVip));
    return excess / RateStep * BonesAStep + (chinese ? 0 : BonesOutsideChina);
}

void BabyCreateUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblNowRate, lblNowCost);
    BIND_HANDLERS(bind, OnClickAdd, OnClickSub, OnClickBtnOk, OnClickBtnClose);
}

void BabyCreateUI::Start() {
    FreshLabels();
    // The labels first show the count already known; the reply redraws them.
    BabyMgr::i().AskMatingPairs(Callback([this](BaseDto&) { FreshLabels(); }));
}

void BabyCreateUI::FreshLabels() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    needBones = NeedBones(nowBabyRate, me ? me->ExtremeVIP() : 0, TsPlat::GetLang() == Lang::CN);
    const int count = BabyMgr::i().allCnt;
    lblNowRate->SetText(fmt::format("{} %", nowBabyRate));
    lblNowCost->SetText(fmt::format("{}{}({}*{})", LocalLang::NOW_NEED_BONES(), needBones * count, needBones, count));
}

void BabyCreateUI::OnClickAdd() {
    if (nowBabyRate >= TopRate) return;
    nowBabyRate += RateStep;
    FreshLabels();
}

void BabyCreateUI::OnClickSub() {
    nowBabyRate = std::max(initBabyRate, nowBabyRate - RateStep);
    FreshLabels();
}

std::string BabyCreateUI::Refusal(MateAllVerdict verdict) {
    switch (verdict) {
        case MateAllVerdict::NeedVip: return LocalLang::NEED_VIP_TIP(NeedVip);
        case MateAllVerdict::NoPairs: return LocalLang::NO_HAVE_BABY_PETS();
        case MateAllVerdict::PoorBones: return LocalLang::POOR_BONE();
        case MateAllVerdict::Go: break;
    }
    return {};
}

void BabyCreateUI::OnClickBtnOk() {
    if (const std::string why = Refusal(BabyMgr::i().CheckMateAll(needBones)); !why.empty())
        return TipMgr::i().Alert(why);
    const int cost = needBones * BabyMgr::i().allCnt;
    TipMgr::i().ConfirmWithCancel(LocalLang::CONFIRM_USE_BONES(cost), Callback(&BabyCreateUI::MateAll), {});
}

void BabyCreateUI::MateAll() {
    // BabyMgr judges again here, since bones or pairs may have changed while the confirmation was
    // open.
    const MateAllVerdict verdict =
        BabyMgr::i().MateAll(nowBabyRate, needBones, Callback([this](BaseDto&) { FreshLabels(); }));
    if (const std::string why = Refusal(verdict); !why.empty()) TipMgr::i().Alert(why);
}

}  // namespace tamsel
