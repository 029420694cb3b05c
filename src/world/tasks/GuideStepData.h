// One step of the new player's guide, as its table describes it.
#pragma once

#include <string>

namespace tamsel {

enum class E_GUIDE_ATTACH {
    E_TOP = 1,
    E_TOP_RIGHT,
    E_TOP_LEFT,
    E_LEFT,
    E_RIGHT,
    E_BOTTOM,
    E_BOTTOM_LEFT,
    E_BOTTOM_RIGHT,
    E_CENTER
};
/// Where the pointer points.
enum class E_FINGER_DIRECTION { E_UP = 1, E_DOWN, E_LEFT, E_RIGHT };
enum class E_GUIDE_ARROW_TYPE { NONE, E_ARROW, E_FINGER };
enum class E_GUIDE_NOTICE_TYPE { NONE, E_BOTTOM, E_FOLLOW_FINGER, E_FINGER };

struct GuideStepData {
    /// The hole in the overlay: its size, and its top left corner from a point of the screen, y upwards.
    float width = 0, height = 0;
    E_GUIDE_ATTACH nAttach = E_GUIDE_ATTACH::E_CENTER;
    int nOffsetX = 0, nOffsetY = 0;
    /// Nodes by name, as in "MenuUI/btnFeed", "BagUI/201*" or "BagUI/@BAG_TAB_TOYS/..". While there is such a widget
    /// on the screen, the hole sits on it instead.
    std::string strClickobject;

    E_FINGER_DIRECTION strArrowDirection = E_FINGER_DIRECTION::E_UP;
    int nArrowOffset = 0;
    E_GUIDE_ARROW_TYPE nArrowType = E_GUIDE_ARROW_TYPE::NONE;

    E_GUIDE_NOTICE_TYPE nNoticeType = E_GUIDE_NOTICE_TYPE::NONE;
    std::string strNoticeText;
};

}  // namespace tamsel
