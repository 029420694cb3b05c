// The family tree: members water it up to 450 times, at most three times a day and half an hour apart, and those
// who watered harvest bound bones for a day once it is ripe. Five clouds drift over it.
#pragma once

#include <array>
#include <string>

#include "common/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyInfoData;

struct CloudPositionData {
    Vec3 start{0}, leftPosition{0}, rightPosition{0};
};

class FamilyTreeUI final : public TsWindow<FamilyTreeUI> {
public:
    void Bind(Binder& bind) override;
    void FreshUI(BaseDto& dto) override;
    void GC() override;

    /// The picture of a tree with that many waterings.
    static const char* TreePicture(int waterAllCount);
    /// The share of 450 in per cent, with one decimal at most.
    static std::string Progress(int waterAllCount);

private:
    void Start() override;
    void FixedUpdate() override;
    void InitCloudTp();
    void CallBackEndTp(int cloud);
    void Fresh();
    void InitTree();
    void InitBottom();
    void FreshWaitLine();
    void FreshRipeLine();
    void OnClickBtns(Node& button);
    void OnClickAddPower();
    void Water();
    void Harvest();
    void PlayWaterAnim();
    /// What is left of the half hour since the last watering; zero or less once it has passed.
    TimeSpan WaitLeft() const;
    TimeSpan RipeLeft() const;

    Ref<Label> lbProgress, lbWater, lbGet, lbLine1, lbLine2, lbPower, lbRuleTitle, lbRuleContent;
    Ref<Node> btnWater, btnGet, btnInfo, btnRuleConfirm, objRuleUI, objWaterAnim, animParent;
    Ref<Picture> tree;
    Ref<ProgressBar> progressSlider;
    std::vector<Ref<TweenPosition>> cloudTps;
    std::vector<CloudPositionData> cloudPositionDatas;
    Ptr<FamilyInfoData> infoData;
    double lastFreshTime = 0;
    int lastBindBone = 0;
};

}  // namespace tamsel
