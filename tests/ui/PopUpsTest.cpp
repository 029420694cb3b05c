/*
 * Checks in what order windows that come up unasked take their turn with questions, with other
 * windows and with each other. AskingUI, FruitUI and ReasonUI enter the PopUps queue when they
 * wake and leave it when they are destroyed, while StrangerUI stays out of it. Each test begins
 * with AskingUI on show, raises questions through TipMgr or adds more windows, and lets the
 * driver's script wait for what should be visible or hidden. The queue is shared, so a window that
 * joins has to leave again.
 */
#include "WindowFixture.h"
#include "game/start/Wiring.h"
#include "ui/PopUps.h"

namespace tamsel {

/// Comes up unasked, and asks the player to make sure; making sure brings one more word.
class AskingUI final : public TsWindow<AskingUI> {
public:
    void Bind(Binder& bind) override { BIND_HANDLERS(bind, OnClickAsk, GC); }
    void Awake() override { PopUps::Join(*this); }
    void OnDestroy() override { PopUps::Leave(*this); }
    void OnClickAsk() {
        // The second message is opened from the first one's answer, so the window has to count
        // both as its own. Cancel ends the exchange without "Done".
        TipMgr::i().Confirm("Sure?", [] { TipMgr::i().Alert("Done"); });
    }
};

/// Opened by the player, and asks a question of its own.
class StrangerUI final : public TsWindow<StrangerUI> {
public:
    void Bind(Binder& bind) override { BIND_HANDLERS(bind, OnClickAsk, GC); }
    void OnClickAsk() { TipMgr::i().Alert("Elsewhere"); }
};

/// Celebrates what a reward brought, such as a level.
class FruitUI final : public TsWindow<FruitUI, UILayerDef::TopLayer> {
public:
    void Bind(Binder& bind) override { BIND_HANDLERS(bind, GC); }
    void Awake() override { PopUps::Join(*this); }
    void OnDestroy() override { PopUps::Leave(*this); }
};

/// Says what earned the reward.
class ReasonUI final : public TsWindow<ReasonUI, UILayerDef::TopLayer> {
public:
    void Bind(Binder& bind) override { BIND_HANDLERS(bind, GC); }
    // Joining ahead puts this window before one that already waits, which matters because the
    // reward's window is added first in the test below.
    void Awake() override { PopUps::JoinAhead(*this); }
    void OnDestroy() override { PopUps::Leave(*this); }
};

REGISTER_COMPONENT(AskingUI);
REGISTER_COMPONENT(StrangerUI);
REGISTER_COMPONENT(FruitUI);
REGISTER_COMPONENT(ReasonUI);

namespace {

class PopUpsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Wiring::ConnectHooks();
        AskingUI::AddUI();
        // The tests tap this button or expect it visible from their first line, so they may start
        // only once the window is really up.
        driver.Run("until visible AskingUI/btnAsk");
    }
};

TEST_F(PopUpsTest, AWindowThatCameOnItsOwnStaysUnderItsOwnQuestions) {
    // Each wait of 0.5 gives the queue time to hide the window if it were going to; checked at
    // once, the button might still be visible merely because nothing had happened yet.
    driver.Run(R"(
        tap AskingUI/btnAsk
        until text TipUI/lblText is Sure?
        wait 0.5
        expect visible AskingUI/btnAsk
        tap TipUI/btnOK
        until text TipUI/lblText is Done
        wait 0.5
        expect visible AskingUI/btnAsk
        tap TipUI/btnOK
        expect hidden TipUI
        tap AskingUI/btnAsk
        until text TipUI/lblText is Sure?
        tap TipUI/btnCancel
        expect hidden TipUI
        expect visible AskingUI/btnAsk)");
}

TEST_F(PopUpsTest, ItWaitsUnderAQuestionThatAnythingElseAsked) {
    // One question comes from plain code with no window behind it, the other from a window outside
    // the queue. Neither belongs to AskingUI, so in both cases it must hide, and return once the
    // question is answered.
    const std::vector<std::pair<std::string, std::function<void()>>> askers = {
        {"a reply", [] { TipMgr::i().Alert("Elsewhere"); }},
        {"another window", [this] { driver.Run("tap StrangerUI/btnAsk"); }},
    };
    for (const auto& [asker, ask] : askers) {
        SCOPED_TRACE(asker);
        StrangerUI::AddUI();
        driver.Run("until visible StrangerUI/btnAsk");
        ask();
        driver.Run(R"(
            until text TipUI/lblText is Elsewhere
            wait 0.5
            expect hidden AskingUI
            tap TipUI/btnOK
            expect visible AskingUI/btnAsk)");
        // Closed at the end of each round, so that the second asker meets the same state as the
        // first.
        StrangerUI::RemoveUI();
    }
}

TEST_F(PopUpsTest, WhatEarnedARewardComesBeforeWhatTheRewardBrought) {
    // Behind a window on show, and with none on show.
    for (const bool behindAnother : {true, false}) {
        SCOPED_TRACE(behindAnother);
        if (!behindAnother) AskingUI::RemoveUI();
        // Has to come before FruitUI is added: it is what holds that window back, still hidden
        // after 0.2 seconds with nothing else in its way.
        PopUps::AwaitReason();
        FruitUI::AddUI();
        driver.Run("wait 0.2\n expect hidden FruitUI");
        ReasonUI::AddUI();
        if (behindAnother) {
            // Being ahead in the queue does not push aside a window already on show: ReasonUI
            // still waits until AskingUI is gone.
            driver.Run("wait 0.5\n expect visible AskingUI/btnAsk\n expect hidden ReasonUI");
            AskingUI::RemoveUI();
        }
        driver.Run(R"(
            until visible ReasonUI/btnOK
            expect hidden FruitUI
            tap ReasonUI/btnOK
            until visible FruitUI/btnOK
            tap FruitUI/btnOK
            expect hidden FruitUI)");
    }
    // A reason that never comes keeps nothing waiting for long.
    PopUps::AwaitReason();
    FruitUI::AddUI();
    driver.Run("until within 1 visible FruitUI/btnOK");
}

}  // namespace
}  // namespace tamsel
