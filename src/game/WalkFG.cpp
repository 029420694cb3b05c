/*
 * Works out facings, distances and headings for a street walk, and switches the handler off when
 * its node lacks a raycaster or a finger detector.
 */
#include "game/WalkFG.h"

#include "common/Constants.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"

namespace tamsel {

void WalkFG::FaceTheWay(Node& dog, float speed) {
    if (speed != 0) dog.SetLocalEuler(speed > 0 ? vLeft : vRight);
}

float WalkFG::LeftOfMiddle(float screenX, float unit) {
    // Whole pixels: on a screen 1280 wide, x 340 with a unit of 100 gives (640 - 340) / 100 = 3.
    const int half = static_cast<int>(Constants::screenWidth()) / 2;
    return static_cast<float>(half - static_cast<int>(screenX)) / unit;
}

void WalkFG::CheckEnable() {
    TsBaseFG::CheckEnable();
    const Node& node = GetNode();
    if (!node.GetComponent<ScreenRaycaster>() || !node.GetComponent<FingerDetector>()) Disable();
}

void WalkFG::SetFVelocity(float velocity) {
    fVelocity = velocity;
    IsHeadingRight = velocity <= 0;
}

}  // namespace tamsel
