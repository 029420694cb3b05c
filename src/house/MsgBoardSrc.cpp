/*
 * Asks the house, if there is one, to open its message board on a tap.
 */
#include "house/MsgBoardSrc.h"

#include "house/House.h"

namespace tamsel {

bool MsgBoardSrc::CallOnTap() {
    if (const auto house = House::i()) house->OpenMsgBoard();
    return true;
}

REGISTER_COMPONENT(MsgBoardSrc);

}  // namespace tamsel
