#include "pet/training/TrainMgr.h"

#include "pet/training/PracticeProtocol.h"
#include "shop/Shop.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

Ptr<PracticeDto> Dto(int petId, const std::string& practiceId, ParamDtoDelegate shown) {
    const auto dto = GetDto<PracticeDto>();
    dto->petId = petId;
    dto->practiceId = practiceId;
    dto->uiCallback = std::move(shown);
    return dto;
}

void SendAttempt(const Ptr<PracticeDto>& dto, bool gesture) {
    gesture ? GetLogic<PracticeLogic>().AddGestureNum(dto) : GetLogic<PracticeLogic>().AddSoundNum(dto);
}

}  // namespace

void TrainMgr::CountAttempt(int petId, const std::string& practiceId, bool gesture, int points,
                            ParamDtoDelegate shown) {
    const auto dto = Dto(petId, practiceId, std::move(shown));
    dto->addNum = points;
    SendAttempt(dto, gesture);
}

void TrainMgr::RecordWord(int petId, const std::string& practiceId, const std::string& word, ParamDtoDelegate shown) {
    const auto dto = Dto(petId, practiceId, std::move(shown));
    dto->soundKey = word;
    GetLogic<PracticeLogic>().RecordSoundKey(dto);
}

void TrainMgr::Erase(int petId, const std::string& practiceId, ParamDtoDelegate shown) {
    GetLogic<PracticeLogic>().EraserSound(Dto(petId, practiceId, std::move(shown)));
}

bool TrainMgr::HasEnergy() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->Power() >= 1;
}

bool TrainMgr::FeedCookie(int petId, const std::string& practiceId, bool gesture, const ShopItem& cookie, int points,
                          ParamDtoDelegate shown) {
    if (!HasEnergy()) return false;
    const auto dto = Dto(petId, practiceId, std::move(shown));
    dto->PayAhead(cookie.currencyType, static_cast<int>(cookie.price));
    dto->addNum = points;
    dto->useCooky = true;
    dto->itemId = cookie.sId;
    SendAttempt(dto, gesture);
    return true;
}

}  // namespace tamsel
