// The answers to the account's hooks: the profile window and the speech channels.
#include "account/login/LoginProtocol.h"
#include "account/native/DesktopSpeech.h"
#include "account/platform/channels/SpeechPlatform.h"
#include "account/ui/SelfInfoUI.h"
#include "app/hooks/Hooks.h"
#include "bag/BagLogic.h"
#include "client/GameBridge.h"
#include "house/paint/PictureViewUI.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SoundResult.h"
#include "pet/training/SoundSpeakUI.h"
#include "pet/ui/AdoptUI.h"
#include "pet/ui/StorageUI.h"
#include "shop/Shop.h"
#include "tasks/achievements/AchievementUI.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/platform/NativeConst.h"

namespace tamsel {
namespace {

/// The speech recogniser's answer, as the training window reads it.
SoundResult HeardIn(const JsonTable& answer) {
    using namespace NativeConst;
    SoundResult result{.recognizedStatus = answer.Text(IFLY_STATUS)};
    if (result.recognizedStatus != SoundResult::RECOGNIZED) return result;
    result.avgVolume = answer.Int(IFLY_ARG_VOLUME);
    result.recognizedWord = answer.Text(IFLY_TEXT);
    result.requestStamp = answer.Text("timestamp");
    return result;
}

}  // namespace

void Wiring::ConnectAccountHooks() {
    // account
    SelfInfoUI::OpenAdopt.Connect([] { AdoptUI::OpenUI(true); });
    SelfInfoUI::OpenStorage.Connect([] { StorageUI::OpenUI(true); });
    SelfInfoUI::OpenAchievements.Connect([] { AchievementUI::OpenUI(true); });
    SelfInfoUI::BuyAdoptCard.Connect([] { ShopMgr::i().OpenAdoptCard(); });
    SelfInfoUI::UseItem.Connect([](const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
        GetLogic<BagLogic>().UseDisposableBagItem(item, pet);
    });
    SelfInfoUI::ViewPicture.Connect([](Ptr<Texture> picture) { PictureViewUI::OpenUI(std::move(picture)); });
    // TODO(social): SelfInfoUI::MayAddFriend.Connect(...): true unless FrdMgr::i().ContainsFrd(userId)
    // TODO(social): SelfInfoUI::AddFriend.Connect(...): FrdMgr::i().SendAdd(userId)
    // TODO(activities): SelfInfoUI::OffersVip.Connect(...): show btnVip
    // TODO(activities): SelfInfoUI::OpenVip.Connect(...): VipUI::OpenUI(E_VIP_TYPE::E_SUPER_VIP, 1, 1, nullptr)
    // TODO(activities): on LoginAction::LoggedIn, LoginAwardsMgr::i().data.continuousDays = continueLoginDays
    DesktopSpeech::LeastScore.Connect(
        [](bool training) { return training ? PracticeUI::TRAIN_LIMIT : PracticeUI::NOT_TRAIN_LIMIT; });
    AndroidIFlyTekPlatform::SoundHeard.Connect([](const JsonTable& answer) {
        if (const Ref<PracticeUI> panel = PracticeUI::i()) panel->OnSoundResult(HeardIn(answer));
    });
    AndroidIFlyTekPlatform::VolumeChanged.Connect([](int volume) {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->OnVolumeChange(volume);
    });
    AndroidIFlyTekPlatform::TypeWords.Connect([] {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->ShowTyping();
    });
}

}  // namespace tamsel
