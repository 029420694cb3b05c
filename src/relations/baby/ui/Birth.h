// The bubble over a pregnant dog's head in the living room: a bar that fills over the three days, and once they are
// over, the button that asks for the birth.
#pragma once

#include <string>

#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NNPetAI;
class PetData;
class UIFollowTarget;

class Birth final : public TsBaseUI {
public:
    static constexpr float OFFY_NORMAL = 70, OFFY_TOBIRTH = 110;

    /// Shows the sick bar instead for a dog within its healing sleep, and nothing for one that is not pregnant or
    /// outside the living room.
    static void Open(Ref<NNPetAI> tarNai);
    static std::string GetName(const PetData& pet);

    void Bind(Binder& bind) override;
    /// A refused birth: the bubble shows what the dog's record says now.
    void FreshUI(BaseDto& dto) override;
    void OnClose();

private:
    void Start() override;
    void Init();
    void ShowDue();
    /// The bar at what the manager has counted.
    void ShowCarried();
    void OnMinuteCarried(const PetData& mother);
    void OnClickBaby();
    void ToBirth();

    Ref<NNPetAI> tarNai;
    Ptr<PetData> petData;
    Ref<ProgressBar> progressBar;
    Ref<Node> parent, tfToBirth, goFollow;
    Ref<UIFollowTarget> uiFollow;
};

}  // namespace tamsel
