/*
 * Turns the messages of a poll's reply into records and deals each of them once. ParseMsgData
 * queues the records in msgList and has the main thread start ToDealMsg, which empties the queue a
 * frame later and hands kinds 2 to 4 to CheckMsgList. Kind 2 is dealt by message id: as an alert,
 * as a question through Ask whose buttons lead to the OnClick methods, or through a hook that
 * other features listen to. Kinds 3 and 4 change the friend lists by way of FrdLogic, after which
 * the lists are saved and shown anew.
 */
#include "social/MsgMgr.h"

#include <exception>

#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Format.h"
#include "common/Json.h"
#include "house/House.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/scene/PetAICtrl.h"
#include "social/FrdMgr.h"
#include "social/FrdProtocol.h"
#include "social/MsgConst.h"
#include "ui/TipMgr.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// A message's parameter, or the empty text.
std::string Param(const FreshNewsData& msg, std::size_t index) {
    return index < msg.paramArr.size() ? msg.paramArr[index] : std::string();
}

// 0 stands for a message that came without a sender.
int SenderId(const FreshNewsData& msg) {
    return msg.userData ? msg.userData->userId : 0;
}

bool IsOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    for (const char* one : ids)
        if (id == one) return true;
    return false;
}

// The part that agreeing and refusing share: the asking player and, from parameter 2, the dog
// asked for. Agreeing adds the code of parameter 3 to it.
Ptr<PetDto> AdoptAnswer(const FreshNewsData& msg) {
    auto dto = GetDto<PetDto>();
    dto->tUserId = SenderId(msg);
    dto->petId = CommonUtils::ParseInt(Param(msg, 2));
    return dto;
}

}  // namespace

void MsgMgr::ParseMsgData(const BaseDto& dto) {
    const JsonTable messages = dto.Recd().Table(MsgConst::DATA);
    if (!messages) return;
    for (const auto& [key, value] : messages.Entries()) {
        auto msg = New<FreshNewsData>();
        msg->Parse(value.As<JsonTable>());
        msgList.push_back(std::move(msg));
    }
    // Without a client nothing can run the routine; the records stay in msgList, and the next
    // reply that finds a client has them dealt with its own.
    if (!GameBridge::tsClient) return;
    GameBridge::tsClient->DispatchToMainThread([] {
        // Asked again because this runs later, when the client may be gone. If two replies came in
        // before the first routine ran, that one takes the records of both and the second finds an
        // empty list.
        if (GameBridge::tsClient) GameBridge::tsClient->StartRoutine(MsgMgr::i().ToDealMsg());
    });
}

Routine MsgMgr::ToDealMsg() {
    co_await NextFrame();
    // Taken out first: what a message opens may bring more.
    const std::vector<Ptr<FreshNewsData>> dealt = std::exchange(msgList, {});
    for (const Ptr<FreshNewsData>& msg : dealt) {
        // Kind 1 is only listed, so it needs no action here; a kind outside the known ones is
        // passed over in the same way.
        if (msg->type < MsgConst::TYPE_ALERT || msg->type > MsgConst::TYPE_SYNC_NO_RECODE) continue;
        // Caught for each message, so that one which fails does not keep those behind it from
        // being dealt.
        try {
            CheckMsgList(msg);
        } catch (const std::exception& error) {
            DebugTool::LogError("[MsgMgr.ToDealMsg] {} failed: {}", msg->msgId, error.what());
        }
    }
}

void MsgMgr::CheckMsgList(const Ptr<FreshNewsData>& msg) {
    if (msg->type == MsgConst::TYPE_ALERT) return DealAlertKind(msg);
    if (msg->type == MsgConst::TYPE_SYNC || msg->type == MsgConst::TYPE_SYNC_NO_RECODE) {
        DealFriendsKind(*msg);
        // Runs for every message of these kinds, even when its id is none of those that
        // DealFriendsKind knows.
        FrdMgr::i().SaveFrdToFile();
        FrdMgr::i().FrdCallBack();  // an open friend list shows the friend who came or went
    }
}

// An id that matches no branch does nothing. The ids are compared as texts, as the server sends
// them.
void MsgMgr::DealAlertKind(const Ptr<FreshNewsData>& msg) {
    const std::string& id = msg->msgId;
    // There is no refuse handler: declining a friend request just closes the question, and the
    // server is told nothing.
    if (id == MsgConst::MSG_ID_10002) return Ask(msg, &MsgMgr::OnClickAgreeFrd, nullptr);
    if (id == MsgConst::MSG_ID_10018) return Ask(msg, &MsgMgr::OnClickAgreeAdopt, &MsgMgr::OnClickRefuseAdopt);
    if (id == MsgConst::MSG_ID_10010) return Ask(msg, &MsgMgr::OnClickAgreeBirth, &MsgMgr::OnClickCancelBirth);
    if (id == MsgConst::MSG_ID_10017) return DealMsg10017(*msg);
    if (id == MsgConst::MSG_ID_10019) return DealMsg10019(*msg);
    if (IsOneOf(id, {MsgConst::MSG_ID_10011, MsgConst::MSG_ID_10012, MsgConst::MSG_ID_10016, MsgConst::MSG_ID_10020,
                     MsgConst::MSG_ID_10021, MsgConst::MSG_ID_10022, MsgConst::MSG_ID_10023, MsgConst::MSG_ID_10024}))
        return TipMgr::i().Alert(msg->GetContent());
    if (IsOneOf(id, {MsgConst::MSG_ID_10013, MsgConst::MSG_ID_10014, MsgConst::MSG_ID_10015})) {
        TipMgr::i().Alert(msg->GetContent());
        return BabiesBorn();
    }
    if (IsOneOf(id, {MsgConst::MSG_ID_10025, MsgConst::MSG_ID_10026})) {
        TipMgr::i().Alert(msg->GetContent());
        // The message only says that the record changed, so the player's own data is requested
        // from the server.
        GetLogic<UserLogic>().GetUserInfo(UserMgr::i().MyUserId(), false);
    }
}

void MsgMgr::DealFriendsKind(const FreshNewsData& msg) {
    if (msg.msgId == MsgConst::MSG_ID_10003) {
        const std::string content = msg.GetContent();
        std::string shown = content;
        try {
            shown = CommonUtils::Format(content, msg.userData ? msg.userData->m_NickName : std::string());
        } catch (const std::exception&) {
            // A name such as "{x}" has made the text a pattern of its own: it is shown as it was.
        }
        TipMgr::i().Alert(shown);
        FrdLogic::DoAddFrd(msg.userData);
    } else if (msg.msgId == MsgConst::MSG_ID_10004) {
        FrdLogic::DoDelete(SenderId(msg));
    } else if (msg.msgId == MsgConst::MSG_ID_10005) {
        FrdLogic::DoBlacked(SenderId(msg));
    }
}

// The message is captured by both answers, so it lives until the player has chosen, long after
// ToDealMsg has let go of its list. `refuse` may be null; `agree` is called unchecked and must not
// be.
void MsgMgr::Ask(const Ptr<FreshNewsData>& msg, void (*agree)(const Ptr<FreshNewsData>&),
                 void (*refuse)(const Ptr<FreshNewsData>&)) {
    TipMgr::i().Confirm(
        LocalLang::HINT, msg->GetContent(), LocalLang::AGREE, [agree, msg] { agree(msg); }, LocalLang::REFUSE,
        [refuse, msg] {
            if (refuse) refuse(msg);
        });
}

void MsgMgr::OnClickAgreeFrd(const Ptr<FreshNewsData>& msg) {
    GetLogic<FrdLogic>().AcceptFrd(SenderId(*msg));
}

void MsgMgr::OnClickAgreeBirth(const Ptr<FreshNewsData>& msg) {
    AnswerBirthOf(*msg, true);
}

void MsgMgr::OnClickCancelBirth(const Ptr<FreshNewsData>& msg) {
    AnswerBirthOf(*msg, false);
}

/// Parameters 3 to 5 name the baby state asked for, the other owner's dog and the player's.
void MsgMgr::AnswerBirthOf(const FreshNewsData& msg, bool agree) {
    constexpr std::size_t Needed = 6;
    // Parameter 5 is the last one read, so six are needed. A shorter message raises no hook,
    // rather than one with made-up ids. With "1", "70" and "12" as parameters 3 to 5, agreeing
    // raises AnswerBirth(1, 70, 12, true).
    if (msg.paramStr.size() < Needed || msg.paramArr.size() < Needed) return;
    AnswerBirth(CommonUtils::ParseInt(Param(msg, 3)), CommonUtils::ParseInt(Param(msg, 4)),
                CommonUtils::ParseInt(Param(msg, 5)), agree);
}

void MsgMgr::OnClickAgreeAdopt(const Ptr<FreshNewsData>& msg) {
    const Ptr<PetDto> dto = AdoptAnswer(*msg);
    // Optional: with three parameters or fewer the request keeps the code its dto started with.
    if (msg->paramArr.size() > 3) dto->sendCode = msg->paramArr[3];
    GetLogic<PetLogic>().AgreeAdopt(dto);
}

void MsgMgr::OnClickRefuseAdopt(const Ptr<FreshNewsData>& msg) {
    GetLogic<PetLogic>().ReuseAdopt(AdoptAnswer(*msg));
}

// Parameter 2 is the player's dog; parameter 3 is JSON text whose "pets_id" is the other one. Both
// must be known: "12" with {"pets_id": 70} raises RelationEnded(12, 70), while a 0 on either side
// raises nothing.
void MsgMgr::DealMsg10017(const FreshNewsData& msg) {
    const int petId = CommonUtils::ParseInt(Param(msg, 2));
    const int otherPetId = Json::Decode(Param(msg, 3)).As<JsonTable>().Int("pets_id");
    if (petId && otherPetId) RelationEnded(petId, otherPetId);
}

void MsgMgr::DealMsg10019(const FreshNewsData& msg) {
    TipMgr::i().Alert(msg.GetContent());
    const int petId = CommonUtils::ParseInt(Param(msg, 2));
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Read before ParsePetData takes in the dog's record, so that it tells whether the player had
    // the dog before this message.
    const bool hadIt = me && me->ContainsPet(petId);
    PetDataMgr::i().ParsePetData(Json::Decode(Param(msg, 3)).As<JsonTable>(), true);
    // The dog is put into the scene only when it is new to the player and the player is in their
    // own room; otherwise its data alone is kept.
    if (hadIt || !House::i() || !UserMgr::i().IsMyRoom()) return;
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->GenPetAtMySittingRoom(PetDataMgr::i().GetPetData(petId));
}

}  // namespace tamsel
