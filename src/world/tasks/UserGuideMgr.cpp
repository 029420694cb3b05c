/*
 * Leads the player through a guide's numbered steps and shows them on the overlay. DoNextStep
 * moves the counter in guideRecord, then ends the guide, closes the overlay for a wait, or opens
 * it and hands the step to DoGuide. An id of 0 in guideRecord means that no guide runs, while the
 * skip flag sits in TaskMgr's record, and DoNextStep asks both. SetXml has to fill the step table
 * first, since a guide without steps there shows nothing.
 */
#include "world/tasks/UserGuideMgr.h"

#include "common/Xml.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The ball is on its way to the dog, and the overlay waits until it stops.
constexpr int BallFlightStep = 6;

/// What the row leaves out keeps the step's defaults.
GuideStepData ReadStep(const XmlRow& row) {
    const GuideStepData unset;
    return {.width = row.Float("width"),
            .height = row.Float("height"),
            .nAttach = row.Enum("attach", unset.nAttach),
            .nOffsetX = row.Int("offsetX"),
            .nOffsetY = row.Int("offsetY"),
            .strClickobject = row.Text("target"),
            .strArrowDirection = row.Enum("arrowdirection", unset.strArrowDirection),
            .nArrowOffset = row.Int("arrowoffset"),
            .nArrowType = row.Enum("arrowType", unset.nArrowType),
            .nNoticeType = row.Enum("noticeType", unset.nNoticeType),
            .strNoticeText = row.Text("noticetext")};
}

}  // namespace

void UserGuideMgr::SetXml(std::string_view xml) {
    guideStepDict.clear();
    // A guide id that comes twice adds to the same steps, and a step number that comes twice keeps
    // the later row.
    for (const XmlRow& guide : XmlRows(xml))
        for (const XmlRow& step : guide.Children()) guideStepDict[guide.Int("id")][step.Int("step")] = ReadStep(step);
}

void UserGuideMgr::RegisteGuideID(int nGuideId) {
    // The step is left at 0, so nothing shows until DoNextStep moves it to 1.
    if (!IsTest && nGuideId != guideRecord.nCurrentGuideID) guideRecord = {nGuideId, 0};
}

void UserGuideMgr::DoNextStep() {
    if (!IsGuideGoing()) return;
    const int guide = guideRecord.nCurrentGuideID, step = ++guideRecord.nCurrentGuideStep;
    const auto steps = guideStepDict.find(guide);
    if (steps == guideStepDict.end()) return;
    // The first missing number ends the guide, so the steps must run without a gap: with 1, 2 and
    // 4 in the table, the third call ends it.
    if (!steps->second.contains(step)) return EndGuide();

    // The counter already stands at the wait, so the next call goes on to step 7. The table needs
    // a row for the wait too, or the check above ends the guide here.
    if (guide == TaskConst::GUIDE_BALL_ID && step == BallFlightStep) return CloseGuideUI();
    if (guide == TaskConst::GUIDE_WASH_ID && step == BathBoughtStep) return CloseGuideUI();
    if (guide == TaskConst::GUIDE_WASH_ID) PrepareBathStep(step);
    OpenOverlay();
    DoGuide(guide, step);
}

void UserGuideMgr::DoStepFrom(int nGuideId, int from, int to) {
    if (!IsDoing(nGuideId) || guideRecord.nCurrentGuideStep != from) return;
    // DoNextStep adds one before it looks the step up: for `to` 8 this stores 7, and step 8 then
    // gets the same waits and preparation as any other.
    guideRecord.nCurrentGuideStep = to - 1;
    DoNextStep();
}

void UserGuideMgr::DoGuide(int nGuideId, int nStep) {
    const auto steps = guideStepDict.find(nGuideId);
    if (steps == guideStepDict.end() || !steps->second.contains(nStep)) return;
    // Set before the question below, which reads it; a direct call thus also makes this guide the
    // current one.
    guideRecord = {nGuideId, nStep};
    const Ref<Node> dog = IsNowInTouchGuide() ? DogToTouch() : nullptr;
    ShowOnOverlay(steps->second.at(nStep));
    // The middle of the screen, where the dog comes, stands lower in the view of a wide screen: the hole goes with
    // the dog, so that it shows whole.
    if (dog) PointAt(dog, E_FINGER_DIRECTION::E_UP);
}

void UserGuideMgr::CloseGuideUI() {
    CloseOverlay();
}

void UserGuideMgr::EndGuide() {
    // Cleared before the calls below, so that whatever they ask finds no guide running.
    guideRecord = {};
    CloseGuideUI();
    UserMgr::i().CelebrateLevelHeldByGuide();
}

void UserGuideMgr::EndIfLearned() {
    // A guide is learned once none of the player's current main tasks names it; an empty list ends
    // it as well.
    const auto teaches = [&](const auto& task) { return task->item->nGuideNum == guideRecord.nCurrentGuideID; };
    if (IsGuideGoing() && std::ranges::none_of(TaskMgr::i().GetTypeWrapItemList(TaskConst::TYPE_TASK_MAIN), teaches))
        EndGuide();
}

bool UserGuideMgr::bIsSkip() const {
    return TaskMgr::i().taskRecord.isSkipGuide();
}

void UserGuideMgr::SetSkip() {
    TaskMgr::i().taskRecord.skipGuide = TaskConst::SKIP_GUIDE_YES;
    guideRecord = {};
    UserMgr::i().CelebrateLevelHeldByGuide();
}

bool UserGuideMgr::IsInBagGuide() const {
    return IsDoing(TaskConst::GUIDE_FEED_FOOD_ID) || IsDoing(TaskConst::GUIDE_FEED_WATER_ID) ||
           IsDoing(TaskConst::GUIDE_BALL_ID);
}

bool UserGuideMgr::bIsFirstEnter() const {
    return TaskMgr::i().taskRecord.completeDict.empty() && !bIsSkip();
}

bool UserGuideMgr::isEnd() const {
    return bIsSkip() || TaskMgr::i().IsComplete(TaskMgr::TASK_ID_BALL);
}

}  // namespace tamsel
