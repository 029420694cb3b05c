// Notices: short messages that slide in at the top of the screen, one at a time, and block nothing.
//
//     NoticeUI::INote(LocalLang::BUY_SUCC);
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NoticeUI final : public TsWindow<NoticeUI, UILayerDef::TopLayer> {
public:
    /// A higher one is shown earlier.
    enum class NoticeLevel { LOWER = 1, MID, HEIGHT, TOP_HEIGHT };
    enum class NoticeType { ONCE, FOREVER };

    struct NoticeParam {
        std::string desc;
        NoticeLevel noticeLevel = NoticeLevel::LOWER;
        NoticeType noticeType = NoticeType::ONCE;

        bool operator==(const NoticeParam&) const = default;
    };

    /// Makes the strip. The first notice does so by itself.
    static void GenerateUI();
    /// Queues a notice that stays for four seconds.
    static void INote(const std::string& txt, NoticeLevel noticeLevel = NoticeLevel::LOWER);
    /// Queues a notice that stays until it is tapped or FinishCur is called.
    static void INoteForever(const std::string& txt, NoticeLevel noticeLevel = NoticeLevel::MID);
    /// Takes back a notice that no longer holds: it leaves the queue, and slides away at once if it is showing.
    static void Withdraw(const std::string& txt);
    /// For when no frame will run again, as the game ends: shows a notice where it rests, at once and in place of the
    /// one showing, until the window goes.
    static void ShowNow(const std::string& txt);
    /// A notice never rests over this widget while it shows, whatever else that makes it hide: for a button that
    /// must stay within reach, such as the guide's skip button.
    static void KeepClearOf(const Ref<Widget>& widget);

    void Bind(Binder& bind) override;

    /// One that is showing or waiting already is dropped.
    void AddNoticeParam(NoticeParam noticeParam);
    /// Closes the notice half a second from now, unless the strip is moving.
    void FinishCur();
    const std::optional<NoticeParam>& Current() const { return curParam; }

private:
    static void Queue(NoticeParam notice);

    /// How much a place of the strip hides: first of what it keeps clear of, then of the rest it spares.
    using Cover = std::pair<float, float>;

    void Update() override;
    void ShowNext();
    /// Fills the strip with the current notice and sets where it rests.
    void Fill();
    /// Where the strip comes to rest: below the top bar, unless that hides the words, buttons or pictures of an open
    /// window or of the head-up display, or what it keeps clear of; then at the nearest height that hides least.
    void PlaceStrip();
    /// A window that opens under a resting notice moves it aside, and so does a widget that it keeps clear of.
    void PlaceAgain();
    Cover CoverAt(const Rect& rect) const;
    /// Where the widgets that it keeps clear of show now.
    static std::vector<Rect> KeptClear();
    /// Whether the strip lies over one of them now.
    bool OverKept();
    void OnClose();
    void PlayReverse();
    void OnFinish();
    bool IsResting() const;

    std::vector<NoticeParam> noticeQue;
    std::optional<NoticeParam> curParam;
    bool isReverse = false;
    Ref<Widget> strip;
    Ref<Node> closeMark;
    Ref<Label> labText;
    Ref<Tweener> playTween;
    std::optional<std::pair<Vec3, Vec3>> slideWay;  ///< Whence and where the template slides the strip.
    float sinceLook = 0;                            ///< Since a resting notice last looked at what it hides.
    std::vector<Rect> spared;                       ///< What the strip's place was chosen to spare.
    std::vector<Rect> kept;                         ///< What it keeps clear of, as it showed then.

    static inline std::vector<Ref<Widget>> keptClear;
};

}  // namespace tamsel
