#include "street/scene/TreasureCase.h"

#include "client/GameBridge.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "street/StreetMgr.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

void Refuse(const std::string& text) {
    TipMgr::i().Alert("", text, LocalLang::CONFIRM);
}

/// A case that the server did not open shows again at the next refill, and the opening is not counted.
void SendOpen(int plate) {
    StreetMgr& street = StreetMgr::i();
    const auto dto = GetDto<UserDto>();
    dto->netResponseCallback = street.Callback([&street, plate](BaseDto& reply) {
        if (reply.IsFail() || reply.IsNative()) street.CaseNotOpened(plate);
    });
    GetLogic<UserLogic>().SendTreasureCase(dto);
}

}  // namespace

REGISTER_COMPONENT(TreasureCase);

void TreasureCase::OnTap() {
    if (!BagMgr::i().IsHasSpace(RoomFor, 1)) return Refuse(LocalLang::BAG_NO_MORE_SPACE);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->treasureCaseCnt >= StreetMgr::CasesADay) return Refuse(LocalLang::OPEN_CASE_NUM_HAVE_USE_UP);
    DebugTool::Log("[TreasureCase.OnTap] plate={}", m_nPlate);
    // Booked first: without a network the reply comes before the request returns.
    StreetMgr::i().OnClickOneCase(m_nPlate);
    SendOpen(m_nPlate);
    GetNode().Destroy();
}

}  // namespace tamsel
