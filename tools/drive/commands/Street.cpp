// The street as a journey needs it: a question mark on a plate of its choosing, so that a walk to it does not hang on
// where the street's draw happened to put its marks.
#include <algorithm>

#include "game/GlobalParameters.h"
#include "street/StreetMgr.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using namespace tamsel;

DRIVE_COMMAND(QuestionMark, "question-mark <plate>",
              "puts a question mark on that plate of the street for this visit, as the draw at the entry may have") {
    driver.Start();
    const int plate = args.Int();
    if (GlobalParameters::CurLocation() != Location::Street) throw Error("the player is not in the street");
    StreetMgr& street = StreetMgr::i();
    if (street.PlateInvalid(plate) || (street.m_nMaxPlate > 0 && plate > street.m_nMaxPlate))
        throw Error("the street has no plate {}", plate);
    if (!street.IsQuestionMarkPlate(plate)) street.questionMarkPlateList.push_back(plate);
}

}  // namespace
}  // namespace drive
