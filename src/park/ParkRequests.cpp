// The park's requests: the lobby's count and the way into a room, and what the player's dog and the player do in the
// room, with the price of a prop taken ahead.
#include <utility>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/TsClient.h"
#include "client/room/SmartProtocol.h"
#include "common/Text.h"
#include "park/ParkFacts.h"
#include "park/ParkHouseData.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "park/fireworks/FireworksMgr.h"
#include "social/Social.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/tasks/TaskMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// In seconds, the wait between the FireworkLit and FireworkBurst facts.
constexpr float FireTaskDelay = 3;

ParkLogic& Logic() {
    return GetLogic<ParkLogic>();
}

Ptr<ParkDto> MyMessage() {
    const auto dto = GetDto<ParkDto>();
    dto->userId = UserMgr::i().MyUserId();
    return dto;
}

/// The price of a prop in its currency, taken from the purse, or why it cannot be.
ParkPropVerdict Pay(const ParkInterProp& prop, BaseDto& dto) {
    // Without a user record the answer is the same as for a currency that is neither bones nor
    // gold.
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return ParkPropVerdict::NotForSale;
    const MoneyData& money = *me->moneyData;
    if (prop.currencyType == CurrencyType::Bone) {
        if (!money.HasEnoughBone(prop.cost)) return ParkPropVerdict::PoorBones;
        // The payment is attached to the dto, so this has to happen before the dto is sent. Sent
        // is returned ahead of the sending, which UseInterItem does on this verdict.
        dto.Prepay(MoneyPayment::Bones(prop.cost));
        return ParkPropVerdict::Sent;
    }
    if (prop.currencyType == CurrencyType::Gold) {
        // Having exactly the price is enough: 50 gold buys a prop that costs 50, and 49 gives
        // PoorGold.
        if (money.Gold() < prop.cost) return ParkPropVerdict::PoorGold;
        dto.Prepay(MoneyPayment::Gold(prop.cost));
        return ParkPropVerdict::Sent;
    }
    return ParkPropVerdict::NotForSale;
}

}  // namespace

// The callback is set before the request goes out and receives the dto once ParkAction has filled
// its retData.
void ParkMgr::AskRooms(ParamDtoDelegate shown) {
    const auto dto = GetDto<ParkLobbyDto>();
    dto->uiCallback = std::move(shown);
    Logic().GetHouseDatas(dto);
}

// Does nothing for an unknown room. Address and port are chosen separately, so one may come from
// the handshake and the other from the table.
void ParkMgr::EnterRoom(int roomId) {
    const Ptr<ParkHouseData> room = ParkLobbyHousePrototypeTable::i().GetPrototype(roomId);
    if (!room) return;
    SmartLogic& socket = GetLogic<SmartLogic>();
    // A reference to the dto that the socket logic itself holds. QuickEnter takes no arguments, so
    // the fields have to be filled in before it is called.
    SmartDto& where = *socket.smartDto;
    where.userId = UserMgr::i().MyUserId();
    where.loginRand = UserMgr::i().loginRand;
    // The handshake's room server stands in for the table's, which it may not have known when the table was read.
    where.ip = BaseData::parkIP.empty() ? room->serverIP : BaseData::parkIP;
    where.port = BaseData::parkPort == 0 ? room->port : BaseData::parkPort;
    where.zone = room->zone;
    where.roomId = std::to_string(room->id);
    socket.QuickEnter();
}

// A null pet is allowed and is announced as pet id 0 without clothes.
void ParkMgr::SendSynData(const PetData* pet) {
    const auto dto = GetDto<ParkDto>();
    dto->petId = pet ? pet->m_nPetId : 0;
    dto->petsClothes = pet ? BagMgr::i().GetPetClothesString(*pet) : "";
    Logic().SendSynData(dto);
}

void ParkMgr::UseFacilities(int userId, int facilityId) {
    const auto dto = GetDto<ParkDto>();
    dto->userId = userId;
    dto->tUserId = 0;
    dto->facilities_id = facilityId;
    Logic().UseFacilities(dto);
}

void ParkMgr::Run(int userId, std::string position) {
    const auto dto = GetDto<ParkDto>();
    dto->userId = userId;
    dto->position = std::move(position);
    Logic().Run(dto);
}

// Sends only the changes, each list joined by commas: "12" and "15" become "12,15". When both
// lists are empty nothing is sent.
void ParkMgr::DessCloths(const std::vector<std::string>& putOn, const std::vector<std::string>& putOff) {
    if (putOn.empty() && putOff.empty()) return;
    const Ptr<ParkDto> dto = MyMessage();
    dto->putOnCloths = text::Join(putOn, ",");
    dto->putOffCloths = text::Join(putOff, ",");
    Logic().DessCloths(dto);
}

// Only checks, without paying or sending. The order decides the answer: a player short of both
// bones and VIP level gets PoorBones. A level equal to the kind's vip passes.
FireworkVerdict ParkMgr::CheckFirework(int id) const {
    const Ptr<FireWorkEffectItem> kind = FireworksMgr::GetFireWorkItem(id);
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!kind || !me) return FireworkVerdict::NoKind;
    if (!me->HasEnoughBone(kind->cost)) return FireworkVerdict::PoorBones;
    if (me->VipLevel() < kind->vip) return FireworkVerdict::PoorVip;
    return FireworkVerdict::Go;
}

// The id is remembered in either case. True means the firework can be sent as usual; while the
// guided task is held and not complete, it is counted here at once and false is returned.
bool ParkMgr::ConfirmFirework(int id) {
    curPlayFireId = id;
    constexpr int Guided = TaskMgr::TASK_ID_PARK_PLAY_ANY_FIRE;
    const TaskMgr& tasks = TaskMgr::i();
    if (!tasks.IsHaveTask(Guided) || tasks.IsComplete(Guided)) return true;
    // An unknown kind counts nothing, yet the answer is still false.
    if (const Ptr<FireWorkEffectItem> kind = FireworksMgr::GetFireWorkItem(id)) CountFirework(kind->cost);
    return false;
}

FireworkVerdict ParkMgr::SendPlayFireWorkMsg(int id, Vec3 position) {
    if (const FireworkVerdict verdict = CheckFirework(id); verdict != FireworkVerdict::Go) return verdict;
    const Ptr<ParkDto> dto = MyMessage();
    // The kind can be dereferenced without a test because CheckFirework has already returned
    // NoKind for a missing one.
    dto->Prepay(MoneyPayment::Bones(FireworksMgr::GetFireWorkItem(id)->cost));
    dto->fireworkId = id;
    // Two decimals for each axis: 1.5, 0 and -2.346 become "(1.50, 0.00, -2.35)". ParkAction turns
    // such text back into a vector with ParseVector3.
    dto->position = fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    Logic().SendPlayFireWorkMsg(dto);
    return FireworkVerdict::Go;
}

// Without a client to run the routine, neither fact is told.
void ParkMgr::CountFirework(int cost) {
    if (GameBridge::tsClient) GameBridge::tsClient->StartRoutine(CountFireworkSoon(cost));
}

// The cost is taken by value, so it lives in the coroutine across the wait.
Routine ParkMgr::CountFireworkSoon(int cost) {
    Facts::Tell(FireworkLit{cost});
    co_await Seconds(FireTaskDelay);
    Facts::Tell(FireworkBurst{cost});
}

// The caller fills in the whole message, including userId, which is not set here.
void ParkMgr::SendStartInter(const Ptr<ParkDto>& message) {
    Logic().SendStartInter(message);
}

void ParkMgr::SendEndInterFood(int userId, int tUserId) {
    const auto dto = GetDto<ParkDto>();
    dto->userId = userId;
    dto->tUserId = tUserId;
    Logic().SendEndInterFood(dto);
}

// The payment and the request share one dto. On any verdict but Sent the dto is dropped, and
// nothing is sent.
ParkPropVerdict ParkMgr::UseInterItem(const ParkInterProp& prop, int target) {
    const Ptr<ParkDto> dto = MyMessage();
    dto->tUserId = target;
    dto->itemId = prop.id;
    const ParkPropVerdict verdict = Pay(prop, *dto);
    if (verdict == ParkPropVerdict::Sent) Logic().UseInterItem(dto);
    return verdict;
}

// Faces, text and voice go through ChatLogic, not through the park's own commands.
void ParkMgr::UseFace(int userId, int faceId) {
    const auto dto = GetDto<ChatDto>();
    dto->faceId = faceId;
    dto->userId = userId;
    GetLogic<ChatLogic>().UseFace(dto);
}

void ParkMgr::SayText(int userId, std::string text) {
    const auto dto = GetDto<ChatDto>();
    dto->txt = std::move(text);
    dto->userId = userId;
    GetLogic<ChatLogic>().Chat(dto);
}

void ParkMgr::RecordVoice(int userId, std::vector<std::vector<float>> chunks, float clipLen) {
    const auto dto = GetDto<ChatDto>();
    dto->recordList = std::move(chunks);
    dto->userId = userId;
    dto->recordClipLen = clipLen;
    GetLogic<ChatLogic>().Record(dto);
}

}  // namespace tamsel
