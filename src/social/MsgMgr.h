// The system messages that the server's poll brings: a friend request, a friendship made or ended, a dog asked for,
// a birth, a payment. Each is dealt once on the main thread, as an alert, as a question whose answer goes back to the
// server, or as a quiet change of the friend lists.
#pragma once

#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "engine/scene/Routine.h"
#include "social/AbstractRecordData.h"

namespace tamsel {

class BaseDto;

class MsgMgr : public Manager<MsgMgr> {
public:
    /// A litter was born, or a newborn adopted: the player may have a newborn to choose.
    static inline Hook<void()> BabiesBorn;
    /// The other owner has ended the relation between one of the player's dogs and one of theirs.
    static inline Hook<void(int petId, int otherPetId)> RelationEnded;
    /// The player agrees to, or refuses, another owner's request for puppies: the pair and the baby state asked.
    static inline Hook<void(int babyState, int otherPetId, int petId, bool agree)> AnswerBirth;

    /// Takes in the "msg_data" of a poll's reply, and deals them a frame later.
    void ParseMsgData(const BaseDto& dto);
    Routine ToDealMsg();
    void CheckMsgList(const Ptr<FreshNewsData>& msg);

    // The answers to the questions
    static void OnClickAgreeFrd(const Ptr<FreshNewsData>& msg);
    static void OnClickAgreeAdopt(const Ptr<FreshNewsData>& msg);
    static void OnClickRefuseAdopt(const Ptr<FreshNewsData>& msg);
    static void OnClickAgreeBirth(const Ptr<FreshNewsData>& msg);
    static void OnClickCancelBirth(const Ptr<FreshNewsData>& msg);

    /// Received and not dealt yet.
    std::vector<Ptr<FreshNewsData>> msgList;

private:
    void DealAlertKind(const Ptr<FreshNewsData>& msg);
    void DealFriendsKind(const FreshNewsData& msg);
    static void Ask(const Ptr<FreshNewsData>& msg, void (*agree)(const Ptr<FreshNewsData>&),
                    void (*refuse)(const Ptr<FreshNewsData>&));
    static void AnswerBirthOf(const FreshNewsData& msg, bool agree);
    static void DealMsg10017(const FreshNewsData& msg);
    static void DealMsg10019(const FreshNewsData& msg);
};

}  // namespace tamsel
