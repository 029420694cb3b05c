/*
 * Turns a lesson, a newly registered word, an erasure or a bought cookie into a practice request
 * and hands it to PracticeLogic. A request carries the window's listener and, except for an
 * erasure, one set here that acts once the server agrees. The listeners set here hold ids rather
 * than objects and look the record up afresh, so a pet that has gone by then is skipped. Buying
 * checks energy first, then money, and only then builds the request.
 */
#include "pet/training/TrainMgr.h"

#include <filesystem>

#include "client/http/FileDto.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "game/tool/Flow.h"
#include "lang/LocalLang.h"
#include "pet/PetFacts.h"
#include "pet/training/PracticeProtocol.h"
#include "shop/Shop.h"
#include "world/Facts.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PracticeData.h"
#include "world/platform/TsPlat.h"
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

/// The command whose word calls the dog by its name.
const std::string CallId = "10001";

void SendAttempt(const Ptr<PracticeDto>& dto, bool gesture) {
    gesture ? GetLogic<PracticeLogic>().AddGestureNum(dto) : GetLogic<PracticeLogic>().AddSoundNum(dto);
}

// Null when the pet is not found, so each caller tests the result before using it.
Ptr<PracticeData> Record(int petId, const std::string& practiceId) {
    const Ptr<PetData> pet = PetDataMgr::i().GetPetData(petId);
    return pet ? pet->GetHuHuanPracticeData(practiceId) : nullptr;
}

/// After an attempt that the server counted: the dog knows its name once the call to it is learned either way.
void TellIfNameLearned(int petId, const std::string& practiceId, bool gesture) {
    if (practiceId != CallId) return;
    const Ptr<PracticeData> record = Record(petId, practiceId);
    // Only the way just trained is tested, and by its state after the reply, so a later counted
    // attempt at a finished way tells the fact again.
    if (record && (gesture ? record->IsFinishGesture() : record->IsFinishSound())) Facts::Tell(NameLearned{});
}

}  // namespace

void TrainMgr::CountAttempt(int petId, const std::string& practiceId, bool gesture, int points,
                            ParamDtoDelegate shown) {
    const auto dto = Dto(petId, practiceId, std::move(shown));
    dto->addNum = points;
    // The ids are captured by value because the reply can come after the caller's strings are
    // gone. A refused attempt tells no fact at all.
    dto->netResponseCallback = [petId, practiceId, gesture](BaseDto& reply) {
        if (!reply.IsSuccess()) return;
        Facts::Tell(PracticeDone{practiceId});
        TellIfNameLearned(petId, practiceId, gesture);
    };
    SendAttempt(dto, gesture);
}

void TrainMgr::RecordWord(int petId, const std::string& practiceId, const std::string& word, ParamDtoDelegate shown) {
    const auto dto = Dto(petId, practiceId, std::move(shown));
    dto->soundKey = word;
    dto->netResponseCallback = [petId, practiceId](BaseDto& reply) {
        if (const Ptr<PracticeData> record = Record(petId, practiceId); record && reply.IsSuccess())
            KeepRecording(*record);
    };
    GetLogic<PracticeLogic>().RecordSoundKey(dto);
}

void TrainMgr::Erase(int petId, const std::string& practiceId, ParamDtoDelegate shown) {
    GetLogic<PracticeLogic>().EraserSound(Dto(petId, practiceId, std::move(shown)));
}

bool TrainMgr::HasEnergy() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->Power() >= 1;
}

// An empty result means the cookie can be bought. Having exactly the price is enough: 100 gold
// buys at 100, while 99 is refused. The user must exist here; in FeedCookie the energy check has
// already made sure of that.
GameTool::Refusal TrainMgr::CanBuyCookie(const ShopItem& cookie) {
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int price = static_cast<int>(cookie.price);
    if (cookie.currencyType == CurrencyType::Gold && money.Gold() < price)
        return LocalLang::BUY_USE_GLOD_LACK(CommonUtils::MoneyText(money.Gold()), CommonUtils::MoneyText(cookie.price));
    if (cookie.currencyType == CurrencyType::Bone && !money.HasEnoughBone(price))
        return LocalLang::BUY_USE_BONE_LACK(CommonUtils::MoneyText(money.TotalBone()),
                                            CommonUtils::MoneyText(cookie.price));
    return std::nullopt;
}

GameTool::Refusal TrainMgr::FeedCookie(int petId, const std::string& practiceId, bool gesture, const ShopItem& cookie,
                                       int points, ParamDtoDelegate shown) {
    // Both refusals leave before the price is taken. They also leave without calling `shown`, so
    // the caller has to act on the returned reason itself.
    if (!HasEnergy()) return std::string(LocalLang::ENERGY_SHORTAGE());
    if (GameTool::Refusal why = CanBuyCookie(cookie)) return why;
    const auto dto = Dto(petId, practiceId, std::move(shown));
    dto->PayAhead(cookie.currencyType, static_cast<int>(cookie.price));
    dto->addNum = points;
    dto->useCooky = true;
    dto->itemId = cookie.sId;
    dto->netResponseCallback = [petId, practiceId, gesture](BaseDto& reply) {
        if (reply.IsSuccess()) TellIfNameLearned(petId, practiceId, gesture);
    };
    SendAttempt(dto, gesture);
    return std::nullopt;
}

void TrainMgr::KeepRecording(const PracticeData& record) {
    const std::string temp = TsPlat::rwPath + record.TempFilePath(), final = TsPlat::rwPath + record.FilePath();
    std::error_code error;
    if (!std::filesystem::exists(temp, error))
        return DebugTool::Log("[TrainMgr.KeepRecording] no recording at {}", temp);
    std::filesystem::create_directories(std::filesystem::path(final).parent_path(), error);
    // The copy replaces an earlier recording of the command. It also resets `error`, so a folder
    // that could not be made shows up as a failed copy in the test below, and nothing is uploaded.
    std::filesystem::copy_file(temp, final, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return DebugTool::LogError("[TrainMgr.KeepRecording] {}", error.message());
    const auto upload = GetDto<FileDto>();
    upload->cmd = FileConst::CMD_UPLOAD;
    upload->userId = UserMgr::i().MyUserId();
    // The request names the file by its relative path, without the device's root folder; the full
    // local path goes to UploadFile separately.
    upload->file = record.FilePath();
    GameTool::UploadFile("file_key", final, upload);
}

}  // namespace tamsel
