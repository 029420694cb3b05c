/*
 * Builds the notice requests and passes their replies to the manager. The logic completes a dto
 * with the highest id held for its type and sends it; GetSendJSONObject then picks the fields by
 * command. On success the action merges the notices of a get or publish, or removes the deleted
 * one, and a publish is also announced as a fact. A failed publish may end in an alert.
 */
#include "social/notice/PublicNoticeProtocol.h"

#include "common/Coding.h"
#include "common/DebugTool.h"
#include "lang/LocalLang.h"
#include "social/SocialFacts.h"
#include "social/notice/PublicNoticeMgr.h"
#include "ui/Refusals.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/MoneyPayment.h"

namespace tamsel {

Ptr<JSONObject> PublicNoticeDto::GetSendJSONObject() {
    if (cmd == PublicNoticeConst::CMD_GET)
        return Request({{PublicNoticeConst::TYPE, type}, {PublicNoticeConst::MAX_ID, curMaxId}});
    if (cmd == PublicNoticeConst::CMD_SEND) {
        Ptr<JSONObject> json = Request({{PublicNoticeConst::TYPE, type},
                                        {PublicNoticeConst::MAX_ID, curMaxId},
                                        {PublicNoticeConst::CONTENT, CommonUtils::Base64Encode(content)}});
        // Only a publish carries the platform's own parameters; a get or delete goes without them.
        TsPlat::GetCurrentPlatform().AddPlatParam(*json);
        return json;
    }
    if (cmd == PublicNoticeConst::CMD_DEL)
        return Request(
            {{PublicNoticeConst::TYPE, type}, {PublicNoticeConst::MAX_ID, curMaxId}, {PublicNoticeConst::ID, id}});
    return Request();
}

void PublicNoticeLogic::GetPublicNoticeData(const Ptr<PublicNoticeDto>& dto) {
    dto->msg = PublicNoticeConst::MSG_VAL;
    // The command must be set before the local callback runs, because PublicNoticeUI::FreshUILocal
    // ignores a dto whose command it doesn't know.
    dto->cmd = PublicNoticeConst::CMD_GET;
    // The held notices are shown ahead of the time check, so the list is filled even when no
    // request follows.
    if (dto->uiLocalDataCallback) dto->uiLocalDataCallback(*dto);
    PublicNoticeMgr& mgr = PublicNoticeMgr::i();
    if (dto->needToLimitTime && !mgr.NeedUpdateUI(dto->type)) return;
    dto->curMaxId = mgr.GetMaxId(dto->type);
    SendHTTPRequest(dto, PublicNoticeConst::MSG_VAL, PublicNoticeConst::CMD_GET);
}

void PublicNoticeLogic::PublishPublicNotice(const Ptr<PublicNoticeDto>& dto) {
    // The highest id goes along because the reply to a publish is merged like that of a get.
    dto->curMaxId = PublicNoticeMgr::i().GetMaxId(dto->type);
    dto->Prepay(MoneyPayment::Bones(PublicNoticeConst::BONE_IN_PUBLISH));
    SendHTTPRequest(dto, PublicNoticeConst::MSG_VAL, PublicNoticeConst::CMD_SEND);
}

void PublicNoticeLogic::DelMessage(const Ptr<PublicNoticeDto>& dto) {
    dto->curMaxId = PublicNoticeMgr::i().GetMaxId(dto->type);
    SendHTTPRequest(dto, PublicNoticeConst::MSG_VAL, PublicNoticeConst::CMD_DEL);
}

void PublicNoticeAction::DoSuccess(BaseDto& dto) {
    DebugTool::Log("[PublicNoticeAction.DoSuccess] {}", dto.cmd);
    const auto* notice = dynamic_cast<const PublicNoticeDto*>(&dto);
    if (!notice) return;
    if (dto.cmd == PublicNoticeConst::CMD_GET || dto.cmd == PublicNoticeConst::CMD_SEND)
        PublicNoticeMgr::i().ParseData(*notice);
    if (dto.cmd == PublicNoticeConst::CMD_SEND) Facts::Tell(NoticePosted{});
    if (dto.cmd == PublicNoticeConst::CMD_DEL) PublicNoticeMgr::i().DelMsg(*notice);
}

void PublicNoticeAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    DebugTool::Log("[PublicNoticeAction.DoFail] {} {}", dto.cmd, dto.retType);
    // The words are refused only in a publish, so the alert about them is tied to that command as
    // well as to the refusal.
    if (dto.cmd == PublicNoticeConst::CMD_SEND && dto.retType == Refusals::DirtyWord)
        TipMgr::i().Alert(LocalLang::DIRTY_WORD);
}

}  // namespace tamsel
