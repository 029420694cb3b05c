// The answers to the hooks of the tasks and the guide.
#include "app/hooks/Hooks.h"
#include "park/Park.h"
#include "tasks/TaskProtocol.h"
#include "tasks/facts/Facts.h"
#include "tasks/guide/GuideFacts.h"
#include "tasks/guide/UserGuideUI.h"
#include "world/tasks/TaskMgr.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {

void Wiring::ConnectTasksHooks() {
    // What the features tell, counted by the tasks and the achievements
    HearFacts(Wiring::Listener());
    // and by the guide, on its own, so that a fact that the tasks count too reaches both
    static Tracked guide;
    HearGuideFacts(guide);

    // The tasks
    TaskLogic::Committed.Remove(&Wiring::Listener());
    TaskLogic::Committed.Add(&Wiring::Listener(), [](const TaskDto& dto) {
        const std::vector<int> committed = dto.CommittedIds();
        if (std::ranges::find(committed, TaskMgr::TASK_ID_PARK_PLAY_ANY_FIRE) == committed.end()) return;
        if (const Ref<ParkFireWorkUI> panel = ParkFireWorkUI::i()) panel->FireHeldFirework();
    });

    // The guide's state, answered by its overlay and the places its steps lead to
    UserGuideMgr::OpenOverlay.Connect([] {
        if (!UserGuideUI::i()) UserGuideUI::OpenUI(E_GUIDE_UI_TYPE::E_GUIDE);
    });
    UserGuideMgr::ShowOnOverlay.Connect([](const GuideStepData& step) {
        if (const Ref<UserGuideUI> overlay = UserGuideUI::i()) overlay->ShowStep(step);
    });
    UserGuideMgr::PointAt.Connect([](Ref<Node> thing, E_FINGER_DIRECTION direction) {
        if (const Ref<UserGuideUI> overlay = UserGuideUI::i()) overlay->SetFingerPosition(thing, direction);
    });
    UserGuideMgr::CloseOverlay.Connect(&UserGuideUI::CloseUI);
    UserGuideMgr::DogToTouch.Connect(&UserGuideUI::DogToTouch);
    UserGuideMgr::PrepareBathStep.Connect(&UserGuideUI::PrepareBathStep);
}

}  // namespace tamsel
