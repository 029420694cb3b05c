// The bar above a sick pet's head that fills during its healing sleep of an hour, and then ends the sickness.
#pragma once

#include <string>

#include "common/Hook.h"
#include "ui/TsBaseUI.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NNPetAI;
class PetData;

class SickUI final : public TsBaseUI {
public:
    /// Whether a bar was opened: only for a sick pet within its sleep.
    static bool Open(Ref<NNPetAI> tarNai);
    /// The name of a pet's bar among the nodes that follow it.
    static std::string GetName(const PetData& petData);
    /// The pet's healing sleep is over and its bar closes; a bar of another state may take its place.
    static inline Hook<void(Ref<NNPetAI> pet)> Healed;

    void Bind(Binder& bind) override;
    /// Closes the bar if the pet is well again.
    void Fresh();
    void OnClose();

private:
    void Start() override;
    void FreshBar();
    Routine EveryMinute();

    Ptr<PetData> petData;
    Ref<NNPetAI> tarNai;
    Ref<ProgressBar> progressBar;
    Ref<Node> parent, goFollow;
    RoutineHandle minutes;
};

}  // namespace tamsel
