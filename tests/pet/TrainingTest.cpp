/*
 * Plays out a dog's training through the practice panel and checks what reaches the server, what
 * the practice record learns and what the player sees and pays. The fixture opens the panel for
 * one dog and picks the practice, and a test then opens the training view itself. Spoken words
 * mostly go straight to the panel's result handler through Hear, while the last test posts
 * messages through the desktop layer. Where a test counts requests, it says "forget" first, so
 * that earlier ones are not counted.
 */
#include "account/native/DesktopLayer.h"
#include "game/GlobalParameters.h"
#include "pet/training/PracticeUI.h"
#include "pet/training/SoundResult.h"
#include "pet/training/SoundSpeakUI.h"
#include "pet/training/TrainUI.h"
#include "petai/NNPetAI.h"
#include "petai/body/PetModelCtrl.h"
#include "petai/scene/PetAICtrl.h"
#include "tests/pet/PetFixture.h"
#include "tools/drive/Targets.h"
#include "world/pet/PracticeData.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// Leaves the panel at the selection step, with no training view open, so that a test can still
// change the practice before it calls OpenTrainUI.
class Training : public PetFixture {
protected:
    Training() {
        // The panel has to be opened by the driver before PracticeUI::i() is asked for it, and the
        // practice is looked up by its id on the dog's own record.
        driver.Run("open PracticeUI\nwait 0.5");
        panel = PracticeUI::i();
        panel->OpenSelectUI(dog);
        sit = dog->idToPractice.Get("10002");
    }

    // Acts as a recogniser that understood the word. No request stamp is given, and the second of
    // waiting lets the panel and a request it sends finish before the next word.
    void Hear(const std::string& word) {
        panel->OnSoundResult({.recognizedWord = word, .recognizedStatus = SoundResult::RECOGNIZED});
        driver.Wait(1);
    }

    // Built by its initialiser, so the dog already exists when the constructor body hands it to
    // the panel.
    const Ptr<PetData> dog = AddDog();
    Ref<PracticeUI> panel;
    Ptr<PracticeData> sit;
};

TEST_F(Training, AWordIsRegisteredWhenHeardTwiceInARow) {
    panel->OpenTrainUI(sit);
    driver.Run("forget");
    // "sit" is heard twice here, but "down" comes between, so no request 100 may be sent. The
    // fourth word makes the last two equal and registers it.
    for (const char* word : {"sit", "down", "sit"}) Hear(word);
    driver.Run("expect requests 0 pets 100");
    Hear("sit");
    driver.Run("expect requests 1 pets 100 sound_key=c2l0");
    EXPECT_EQ(sit->soundKey, "sit");
    EXPECT_TRUE(sit->HasTrainSound());
}

TEST_F(Training, SpokenAttemptsTeachACommandUntilItIsLearned) {
    panel->OpenTrainUI(sit);
    Hear("sit");
    Hear("sit");
    // Two plain words register the command, and the attempts that follow carry an exclamation
    // mark, so punctuation must not spoil the match. Forty is just a limit: the loop ends as soon
    // as the way is learned, and the check after it fails if the limit was reached first.
    for (int attempt = 0; attempt < 40 && !sit->IsFinishSound(); ++attempt) Hear("sit!");
    EXPECT_TRUE(sit->IsFinishSound());
    EXPECT_EQ(sit->SoundPercent(), "100%");
    driver.Run("wait 0.5\nexpect no touchable PracticeUI/btnCookyNormal");  // no treats for a learned way
    driver.Run("forget");
    Hear("sit");
    driver.Run("expect requests 0 pets 101");  // a learned way is not trained again
}

TEST_F(Training, AnotherWordOrAStaleResultCountsNothing) {
    panel->OpenTrainUI(sit);
    Hear("sit");
    Hear("sit");
    driver.Run("forget");
    Hear("fetch");
    // Of the two results after "forget", "fetch" fails by its word. The other has the right word
    // but carries stamp 1 while the current one is 2, so it belongs to an older request.
    TsPlat::curFlyRequestStamp = "2";
    panel->OnSoundResult({.recognizedWord = "sit", .recognizedStatus = SoundResult::RECOGNIZED, .requestStamp = "1"});
    driver.Run("wait 1\nexpect requests 0 pets 101");
}

TEST_F(Training, GesturesCountOnlyForTheirOwnShape) {
    // The way of training is chosen before the view opens, so that it opens for gestures.
    sit->curTrainType = TrainType::GESTURE;
    panel->OpenTrainUI(sit);
    driver.Run("forget");
    // "down" has a high score but the wrong shape, and "sit" has the right shape but scores just
    // 0.1, so neither may send request 102.
    panel->OnCustomGesture2("down", 0.9f);
    panel->OnCustomGesture2("sit", 0.1f);
    driver.Run("wait 1\nexpect requests 0 pets 102");
    for (int attempt = 0; attempt < 40 && !sit->IsFinishGesture(); ++attempt) {
        // The shape's name need not equal the command: "sit_v" at 0.8 counts for "sit". The long
        // wait gives each attempt time to finish before the next.
        panel->OnCustomGesture2("sit_v", 0.8f);
        driver.Wait(4.5);
    }
    EXPECT_TRUE(sit->IsFinishGesture());
}

TEST_F(Training, ACookieIsPaidOnlyWhenItCanBeFedAndStaysPaidWhenItsAnswerIsLost) {
    panel->OpenTrainUI(sit);
    Hear("sit");
    Hear("sit");
    // Feeding needs some progress first, and one attempt may bring none, so the word is repeated
    // until the value leaves zero.
    for (int attempt = 0; attempt < 20 && !sit->soundTrain(); ++attempt) Hear("sit");
    ASSERT_GT(sit->soundTrain(), 0);
    MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    const int gold = money.Gold();
    UserMgr::i().MyUserData()->SetPower(0);
    // The first OK confirms the cookie, and the shortage notice then comes up in the same TipUI,
    // which is why a second OK is needed to close it.
    driver.Run("forget\ntap PracticeUI/btnCookyNormal\ntap TipUI/btnOK\nexpect text TipUI @ENERGY_SHORTAGE");
    driver.Run("tap TipUI/btnOK\nwait 1\nexpect requests 0 pets 101");
    EXPECT_EQ(money.Gold(), gold);  // no power: nothing is sent, and nothing is paid

    UserMgr::i().MyUserData()->SetPower(10);
    // With power available the request does go out, but its answer is dropped. The gold falls by
    // 15 at once, and a minute later it has been neither given back nor taken a second time.
    driver.Run("sandbox drop pets 101\ntap PracticeUI/btnCookyNormal\ntap TipUI/btnOK");
    driver.Run("expect requests 1 pets 101 if_use_cookie=0 item_id=20301001");
    EXPECT_EQ(money.Gold(), gold - 15);
    driver.Run("wait 60");
    EXPECT_EQ(money.Gold(), gold - 15);  // the server fed it and only its answer was lost: the price stays paid
}

TEST_F(Training, TheCookieDrawerLeftOutStartsInAgainWithItsArrowTurnedBack) {
    const auto arrowTurn = [] { return drive::Find("PracticeUI/sprArr").LocalEuler().z; };
    panel->OpenTrainUI(sit);
    driver.Run("tap PracticeUI/btnArrow\nwait 1\nexpect visible PracticeUI/btnCookyNormal");
    // A half turn may read as 180 or as -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(arrowTurn()), 180, 0.1);
    // The panel is closed with the drawer out. If that state survived, the tap after reopening
    // would push the drawer in, and the last check would fail.
    panel->Close();
    panel->OpenTrainUI(sit);
    driver.Run("wait 1\nexpect hidden PracticeUI/btnCookyNormal");
    EXPECT_NEAR(arrowTurn(), 0, 0.1);
    driver.Run("tap PracticeUI/btnArrow\nwait 1\nexpect visible PracticeUI/btnCookyNormal");
}

TEST_F(Training, AFedCookieFliesIntoTheDogsMouthAndIsCaught) {
    panel->OpenTrainUI(sit);
    Hear("sit");
    Hear("sit");
    for (int attempt = 0; attempt < 20 && !sit->soundTrain(); ++attempt) Hear("sit");
    driver.Run("wait 4\nhush\ntap PracticeUI/btnCookyNormal\ntap TipUI/btnOK 0");
    const Ref<Node> tier = GlobalParameters::Instance()->itemTier;
    // The flying cookie is found by its name, which joins the cookie's kind and the id of the user
    // who fed it.
    const std::string name = fmt::format("{}_{}", TrainUI::COOKY_NORMAL, UserMgr::i().MyUserId());
    ASSERT_TRUE(driver.WaitUntil([&] { return static_cast<bool>(tier->Find(name)); }, 5));
    const Ref<Node> cookie = tier->Find(name);
    const Ref<NNPetAI> pet = PetAICtrl::i()->CurrPetAI();
    // Taken once, so the distances below are measured to a fixed point even if the head moves.
    const Vec3 mouth = pet->petModeCtrl->mTfTake->Position();

    // It rises steadily towards the dog, never falling, and slows down on the way.
    std::vector<Vec3> path{cookie->Position()};
    // Five steps of 0.2 seconds cover one second of flight and, with the start, give six
    // positions. The cookie must still exist at each step, since its position is read next. The
    // last step being shorter than the first shows the slowing.
    for (int step = 0; step < 5; ++step) {
        driver.Wait(0.2);
        ASSERT_TRUE(cookie);
        path.push_back(cookie->Position());
    }
    for (size_t k = 1; k < path.size(); ++k) {
        EXPECT_GT(path[k].y, path[k - 1].y) << k;
        EXPECT_LT(Distance(path[k], mouth), Distance(path[k - 1], mouth)) << k;
    }
    EXPECT_LT(Distance(path[5], path[4]), Distance(path[1], path[0]));
    EXPECT_EQ(pet->showAnimName, "zl_catch");

    // By now 1.25 seconds have passed since the first position was taken, and the reference reads
    // as empty because the node is gone.
    driver.Wait(0.25);
    EXPECT_FALSE(cookie);
    driver.Run("expect sound bite");
}

TEST_F(Training, TheRecognisersAnswersCountOnlyOnItsOwnChannel) {
    panel->OpenTrainUI(sit);
    // Sends a message the way the desktop layer delivers it and allows half a second for it to
    // arrive.
    const auto answer = [&](JsonTable message) {
        DesktopLayer::Post(message);
        driver.Wait(0.5);
    };
    // The same answer is sent without and then with its "plat" entry, and just the second adds the
    // word. Status "1" marks a failure: the player is told, and the word list stays at one.
    answer({{"cmd", "speek"}, {"status", "0"}, {"text", "sit"}});
    EXPECT_TRUE(panel->recognizeWords.empty());
    answer({{"plat", "android_iflytek"}, {"cmd", "speek"}, {"status", "0"}, {"text", "sit"}});
    EXPECT_EQ(panel->recognizeWords, std::vector<std::string>{"sit"});
    answer({{"plat", "android_iflytek"}, {"cmd", "speek"}, {"status", "1"}, {"text", "sit"}});
    driver.Run("expect sound train_fail\nuntil text NoticeUI @RECORD_FAIL");
    EXPECT_EQ(panel->recognizeWords.size(), 1u);

    answer({{"plat", "android_iflytek"}, {"cmd", "volumeChange"}, {"volume", 15}});  // no panel: nothing to show
    SoundSpeakUI::Open();
    answer({{"plat", "android_iflytek"}, {"cmd", "volumeChange"}, {"volume", 15}});
    driver.Run("expect value SoundSpeakUI/sprLeftPercent 0.45..0.55");
}

}  // namespace tamsel
