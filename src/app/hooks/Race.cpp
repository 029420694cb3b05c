// The answers to the races' hooks: the street panel's friend list, where the challenge picks its friends.
#include "app/hooks/Hooks.h"
#include "race/ui/RaceUI.h"
#include "street/ui/StreetUI.h"

namespace tamsel {

void Wiring::ConnectRaceHooks() {
    RaceUI::OpenFrdUI.Connect([] {
        if (const Ref<StreetUI> street = StreetUI::OpenUI()) street->OpenFrdUI();
    });
    RaceUI::CloseFrdUI.Connect([] {
        if (const Ref<StreetUI> street = StreetUI::i()) street->CloseFrdUI();
    });
}

}  // namespace tamsel
