#include "street/scene/TreasureCase.h"

#include "lang/LocalLang.h"
#include "street/StreetMgr.h"
#include "ui/TipMgr.h"

namespace tamsel {
namespace {

void Refuse(const std::string& text) {
    TipMgr::i().Alert("", text, LocalLang::CONFIRM);
}

}  // namespace

REGISTER_COMPONENT(TreasureCase);

/// A case that the server does not open shows again at the next refill, and the opening is not counted.
void TreasureCase::OnTap() {
    using enum StreetMgr::CaseVerdict;
    switch (StreetMgr::i().OpenTreasureCase(m_nPlate)) {
        case BagFull: return Refuse(LocalLang::BAG_NO_MORE_SPACE);
        case UsedUp: return Refuse(LocalLang::OPEN_CASE_NUM_HAVE_USE_UP);
        case Go: return GetNode().Destroy();
    }
}

}  // namespace tamsel
