#include "relations/baby/ui/BabyCreateUI.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "relations/InterProtocol.h"
#include "relations/baby/BabyMgr.h"
#include "ui/WindowKit.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int BonesAStep = 25, BonesOutsideChina = 15;

}  // namespace

REGISTER_COMPONENT(BabyCreateUI);

int BabyCreateUI::NeedBones(int rate, int extremeVip, bool chinese) {
    const int excess = std::max(0, rate - initBabyRate - InterConst::VipAddRate(extremeVip));
    return excess / RateStep * BonesAStep + (chinese ? 0 : BonesOutsideChina);
}

void BabyCreateUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblNowRate, lblNowCost);
    BIND_HANDLERS(bind, OnClickAdd, OnClickSub, OnClickBtnOk, OnClickBtnClose);
}

void BabyCreateUI::Start() {
    FreshLabels();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->VipLevel() < NeedVip) return;
    const auto dto = GetDto<InterDto>();
    dto->netResponseCallback = BabyMgr::i().Callback([](BaseDto& reply) {
        if (reply.IsSuccess()) BabyMgr::i().allCnt = reply.Recd().Int(InterConst::DATA);
    });
    dto->uiCallback = Callback([this](BaseDto&) { FreshLabels(); });
    GetLogic<InterLogic>().GetCanXXOOAllCnt(dto);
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

void BabyCreateUI::OnClickBtnOk() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->VipLevel() < NeedVip) return TipMgr::i().Alert(LocalLang::NEED_VIP_TIP(NeedVip));
    const int count = BabyMgr::i().allCnt;
    if (count < 1) return TipMgr::i().Alert(LocalLang::NO_HAVE_BABY_PETS);
    const int cost = needBones * count;
    if (me->moneyData->TotalBone() < cost) return TipMgr::i().Alert(LocalLang::POOR_BONE);
    TipMgr::i().ConfirmWithCancel(LocalLang::CONFIRM_USE_BONES(cost), Callback([this, cost] { MateAll(cost); }), {});
}

void BabyCreateUI::MateAll(int cost) {
    const auto dto = GetDto<InterDto>();
    dto->addVal = nowBabyRate;
    dto->Prepay(MoneyPayment::Bones(cost));
    dto->netResponseCallback = BabyMgr::i().Callback(&BabyMgr::MatedAll);
    dto->uiCallback = Callback([this](BaseDto&) { FreshLabels(); });
    GetLogic<InterLogic>().XXOOAll(dto);
}

}  // namespace tamsel
