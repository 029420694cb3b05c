// The row of pictures and amounts by which a window shows rewards: the partial RewardSlots.
#pragma once

#include <vector>

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "ui/WidgetTypes.h"
#include "world/tasks/Reward.h"

namespace tamsel {

/// Shows "icon/" and the item's icon id, or for what the catalogue lacks, its own id.
void ShowItemIcon(const Ref<Picture>& picture, const std::string& itemId);

class RewardSlots final : public Component {
public:
    void Bind(Binder& bind) override;
    /// As many as there are slots. Goods that the catalogue does not know are left out.
    void Show(std::vector<Reward> rewards);

private:
    std::vector<Ref<Node>> arrReward;
    std::vector<Ref<Picture>> arrRewardIcon;
    std::vector<Ref<Label>> arrLabel;
};

}  // namespace tamsel
