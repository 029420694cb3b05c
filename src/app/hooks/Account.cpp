// The answers to the account's hooks: the profile window and the speech channels.
#include "account/login/LoginProtocol.h"
#include "account/native/DesktopSpeech.h"
#include "account/platform/channels/SpeechPlatform.h"
#include "account/ui/SelfInfoUI.h"
#include "account/ui/SettingUI.h"
#include "activities/Activities.h"
#include "app/hooks/Hooks.h"
#include "bag/BagUse.h"
#include "house/paint/PictureViewUI.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SoundSpeakUI.h"
#include "pet/ui/AdoptUI.h"
#include "pet/ui/StorageUI.h"
#include "shop/Shop.h"
#include "social/Social.h"
#include "tasks/achievements/AchievementUI.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// Gives the account's windows and speech classes their way into the pet, shop, social and bag
// features, by storing a small function in each static hook. Nothing is opened or sent while this
// runs. The functions capture nothing and look their manager or window up through i() when called,
// so they hold on to no object that a logout drops.
void Wiring::ConnectAccountHooks() {
    // account
    SelfInfoUI::OpenAdopt.Connect([] { AdoptUI::OpenUI(true); });
    // The profile window passes true to the storage, adoption and achievement windows, where the
    // head-up display's buttons pass false.
    SelfInfoUI::OpenStorage.Connect([] { StorageUI::OpenUI(true); });
    SelfInfoUI::OpenAchievements.Connect([] { AchievementUI::OpenUI(true); });
    SelfInfoUI::BuyAdoptCard.Connect([] { ShopMgr::i().OpenAdoptCard(); });
    SelfInfoUI::UseItem.Connect(
        [](const Ptr<BagItem>& item, const Ptr<PetData>& pet) { BagUse::i().UseDisposableBagItem(item, pet); });
    SelfInfoUI::ViewPicture.Connect([](Ptr<Texture> picture) { PictureViewUI::OpenUI(std::move(picture)); });
    SelfInfoUI::MayAddFriend.Connect([](int userId) { return !FrdMgr::i().ContainsFrd(userId); });
    SelfInfoUI::AddFriend.Connect([](int userId) { FrdMgr::i().SendAdd(userId); });
    SettingUI::OpenFirstCharge.Connect([] { LoginAwardsUI::OpenUI(LoginAwardsUI::State::LoginAwards); });
    SelfInfoUI::OffersVip.Connect([] { return true; });
    SelfInfoUI::OpenVip.Connect([] { VipUI::OpenUI(E_VIP_TYPE::E_SUPER_VIP, true, true, {}); });
    // LoggedIn is an event that gathers listeners, not a hook that replaces its answer. Removing
    // this owner's listener first keeps it at one: after two runs of ConnectHooks, a login still
    // copies the days once.
    LoginAction::LoggedIn.Remove(&Listener());
    LoginAction::LoggedIn.Add(&Listener(),
                              [] { LoginAwardsMgr::i().data.continuousDays = UserMgr::i().continueLoginDays; });
    DesktopSpeech::LeastScore.Connect(
        [](bool training) { return training ? PracticeUI::TRAIN_LIMIT : PracticeUI::NOT_TRAIN_LIMIT; });
    AndroidIFlyTekPlatform::SoundHeard.Connect(&PracticeUI::Heard);
    // The volume may change while no panel is open. The Ref is then empty and the change is
    // dropped.
    AndroidIFlyTekPlatform::VolumeChanged.Connect([](int volume) {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->OnVolumeChange(volume);
    });
    AndroidIFlyTekPlatform::TypeWords.Connect([] {
        if (const Ref<SoundSpeakUI> panel = SoundSpeakUI::i()) panel->ShowTyping();
    });
}

}  // namespace tamsel
