// Walks a new player through the first tasks. The features call DoNextStep when the player has done what a step asks.
#pragma once

#include <map>

#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "world/tasks/GuideStepData.h"
#include "world/tasks/TaskConst.h"

namespace engine {
class Node;
}

namespace tamsel {

struct GuideRecord {
    int nCurrentGuideID = 0;    ///< 0 while no guide runs.
    int nCurrentGuideStep = 0;  ///< The one shown last; 0 before the first.
};

class UserGuideMgr : public Manager<UserGuideMgr> {
public:
    /// The bath guide: in the bathroom the bag opens at its bath goods, the brush is bought in the shop, and once
    /// it is bought the guide points at the dog to brush.
    static constexpr int BathBagStep = 2, BathBrushButtonStep = 6, BathOpenShopStep = 7, BathCloseShopStep = 8,
                         BathBoughtStep = 9, BathBrushStep = 10;

    // The guide's overlay and the places it leads to stand above the features that report to the guide.

    /// Opens the overlay unless it is open.
    static inline Hook<void()> OpenOverlay;
    /// Shows a step on the overlay, if it is open.
    static inline Hook<void(const GuideStepData&)> ShowOnOverlay;
    /// For the rest of the step, the overlay's hole and pointer stay with a thing in the scene, if it is open.
    static inline Hook<void(Ref<Node>, E_FINGER_DIRECTION)> PointAt;
    static inline Hook<void()> CloseOverlay;
    /// Brings the dogs to the screen for the touch guide, and gives the one to touch.
    static inline Hook<Ref<Node>()> DogToTouch;
    /// Opens or closes what a step of the bath guide needs: the bathroom in view, the bag, the shop.
    static inline Hook<void(int step)> PrepareBathStep;

    static void GC() { Drop(); }
    void SetXml(std::string_view xml);

    /// Makes a guide the current one, at its beginning unless it is current already.
    void RegisteGuideID(int nGuideId);
    void DoNextStep();
    void DoGuide(int nGuideId, int nStep);
    /// Shows step `to` of a guide that stands at step `from`, and does nothing otherwise, so that a tool the player
    /// owns already, or a second report of the same action, cannot lead a guide astray.
    void DoStepFrom(int nGuideId, int from, int to);
    /// The guide stays current, and its next step opens the overlay again.
    void CloseGuideUI();
    void EndGuide();
    /// Ends a guide whose task is complete, however far its steps have come.
    void EndIfLearned();

    bool bIsSkip() const;
    /// For good.
    void SetSkip();
    bool IsGuideGoing() const { return guideRecord.nCurrentGuideID != 0 && !bIsSkip(); }
    bool IsDoing(int nGuideId) const { return guideRecord.nCurrentGuideID == nGuideId && IsGuideGoing(); }
    bool IsDoingBath() const { return IsDoing(TaskConst::GUIDE_WASH_ID); }
    bool IsNowInTouchGuide() const { return IsDoing(TaskConst::GUIDE_TOUCH_PET_ID); }
    /// Food, water and the ball: the guides that lead through the menu and the bag.
    bool IsInBagGuide() const;
    bool bIsFirstEnter() const;
    bool isEnd() const;

    GuideRecord guideRecord;
    bool IsTest = false;  ///< No guide starts.

private:
    std::map<int, std::map<int, GuideStepData>> guideStepDict;
};

}  // namespace tamsel
