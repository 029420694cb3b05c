// Mating all of the player's ready pairs at once, at a chosen chance of conceiving, for bones a pair.
#pragma once

#include <string>

#include "relations/baby/BabyMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BabyCreateUI final : public TsWindow<BabyCreateUI> {
public:
    static constexpr int initBabyRate = 10, RateStep = 10, TopRate = 100, NeedVip = BabyMgr::NeedVip;

    /// Bones a pair at the rate, less the extreme VIP's bonus, as in the edition whose language that is.
    static int NeedBones(int rate, int extremeVip, bool chinese);

    void Bind(Binder& bind) override;

private:
    void Start() override;
    void FreshLabels();
    void OnClickAdd();
    void OnClickSub();
    void OnClickBtnOk();
    void MateAll();
    /// What a refusal says; empty for `Go`.
    static std::string Refusal(MateAllVerdict verdict);
    void OnClickBtnClose() { GC(); }

    int nowBabyRate = initBabyRate;
    int needBones = 0;
    Ref<Label> lblNowRate, lblNowCost;
};

}  // namespace tamsel
