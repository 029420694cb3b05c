/*
 * Builds the JSON of the gift requests and takes their replies in. A request starts from the
 * highest gift id known and the bone setting, then gains the fields that the dto's command calls
 * for. A fetch of the record can end before anything is sent, when it is limited in time and
 * GiftMgr finds the record fresh enough. Successful replies flow into GiftMgr, the bag and the
 * flowers' credit, while failures get the base class's handling first.
 */
#include "social/gift/GiftProtocol.h"

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "game/Root.h"
#include "lang/LocalLang.h"
#include "social/SocialFacts.h"
#include "social/gift/GiftMgr.h"
#include "social/world/ui/BrodcastUI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

bool IsOneOf(std::string_view cmd, std::initializer_list<std::string_view> cmds) {
    return std::ranges::find(cmds, cmd) != cmds.end();
}

}  // namespace

Ptr<JSONObject> GiftDto::GetSendJSONObject() {
    // Sent inverted: true gives 0 and false gives 1.
    const int bindBonesLater = GiftMgr::isUsedBindBonesFirst ? 0 : 1;
    const Ptr<JSONObject> json =
        Request({{GiftConst::MAX_ID, GiftMgr::i().GetMaxId()}, {GiftConst::FIRST_USE_BIND_BONES, bindBonesLater}});
    const std::string word = CommonUtils::Base64Encode(sendWord);
    // A fetch matches no branch and sends the two common fields alone.
    if (cmd == GiftConst::CMD_SEND)
        json->Add(GiftConst::T_USER_ID, tUserId).Add(GiftConst::ITEM_ID, itemId).Add(GiftConst::CONTENT, word);
    else if (IsOneOf(cmd, {GiftConst::CMD_REC, GiftConst::CMD_REFUSE, GiftConst::CMD_THKS_OPEN}))
        json->Add(GiftConst::ID, id);
    else if (cmd == GiftConst::CMD_THKS)
        json->Add(GiftConst::ID, id).Add(GiftConst::T_USER_ID, tUserId).Add(GiftConst::CONTENT, word);
    else if (cmd == GiftConst::CMD_EXCHANGE)
        json->Add(GiftConst::ITEM_ID, itemId);
    return json;
}

void GiftLogic::GetFreshNewsData(const Ptr<GiftDto>& dto) {
    dto->msg = GiftConst::MSG_VAL;
    dto->cmd = GiftConst::CMD_GET;
    // Runs even when the fetch is then skipped, so the window has something to show in both cases.
    if (dto->uiLocalDataCallback) {
        DebugTool::Log("[GiftLogic.GetFreshNewsData] uiLocalDataCallback: not null");
        dto->uiLocalDataCallback(*dto);
    }
    if (dto->needToLimitTime && !GiftMgr::i().NeedUpdateUI()) return;
    SendHTTPRequest(dto, GiftConst::MSG_VAL, GiftConst::CMD_GET);
}

void GiftAction::DoSuccess(BaseDto& dto) {
    if (IsOneOf(dto.cmd, {GiftConst::CMD_GET, GiftConst::CMD_SEND, GiftConst::CMD_REC, GiftConst::CMD_REFUSE,
                          GiftConst::CMD_THKS, GiftConst::CMD_THKS_OPEN})) {
        GiftMgr::i().ParseData(dto);
        // Told after ParseData, so listeners find the record already updated.
        if (dto.cmd == GiftConst::CMD_SEND) Facts::Tell(GiftSent{});
        const auto* gift = dynamic_cast<const GiftDto*>(&dto);
        const Ptr<BagItem> row = gift ? GiftMgr::i().GetItem(gift->itemId) : nullptr;
        if (row && row->giftType == static_cast<int>(GiftKind::Flower)) {
            // Values are captured because the task may outlive this reply. An effect outside 1 to
            // 3 plays nothing, yet the poll still goes.
            Client().DispatchToMainThread([itemId = row->sId, effect = row->praticle] {
                if (effect >= 1 && effect <= 3) BrodcastUI::PlayTexiao(itemId, true);
                Root::Poll();
            });
        }
    } else if (dto.cmd == GiftConst::CMD_EXCHANGE) {
        BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(GiftConst::BAG_DATA), UserMgr::i().strMyUserId());
        TipMgr::i().Alert(LocalLang::SUCCESS_GET_EXCHANGE);
    }
    // Read for both groups of commands, as gifts and exchanges alike can change the credit.
    UserMgr::i().ParseWGiftFlowerData(*dto.resposeJSON);
}

void GiftAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    if (dto.cmd == GiftConst::CMD_SEND && dto.retType == BaseConst::Code(BaseConst::RET_TYPE_HAS_DIRTY_WORD))
        TipMgr::i().Alert(LocalLang::DIRTY_WORD);
}

}  // namespace tamsel
