/*
 * Runs a call after a few frames, and passes a widget's click on to PlayAudio and then
 * OnClick_Lock if no lock is held.
 */
#include "ui/UILocker.h"

#include "engine/widgets/Widget.h"

namespace tamsel {

constexpr int DELAY_COUNT = 3;

Routine UILocker::Delay(VoidVoidDelegate call) {
    for (int frame = 0; frame < DELAY_COUNT; ++frame) co_await NextFrame();
    if (call) call();
}

void HostBehaviourClicker::Awake() {
    Widget::Of(GetNode()).onClick.Add(this, &HostBehaviourClicker::OnClick);
}

void HostBehaviourClicker::OnClick() {
    if (UILocker::IsLocked()) return;
    PlayAudio();
    OnClick_Lock();
}

}  // namespace tamsel
