/*
 * Opens the loading window 2.8 seconds after the health notice wakes and removes the notice 0.2
 * seconds later, so that the two overlap.
 */
#include "game/start/SplashScreens.h"

#include "game/start/LoadUI.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(HealthTipUI);
REGISTER_COMPONENT(LogoUI);

void HealthTipUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, ttTip);
}

void HealthTipUI::Awake() {
    StartRoutine(Close());
}

Routine HealthTipUI::Close() {
    co_await Seconds(2.8f);
    LoadUI::AddUI();
    co_await Seconds(0.2f);
    GetNode().Destroy();
}

}  // namespace tamsel
