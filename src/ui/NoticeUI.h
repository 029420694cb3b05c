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

    void Bind(Binder& bind) override;

    /// One that is showing or waiting already is dropped.
    void AddNoticeParam(NoticeParam noticeParam);
    /// Closes the notice half a second from now, unless the strip is moving.
    void FinishCur();
    const std::optional<NoticeParam>& Current() const { return curParam; }

private:
    static void Queue(NoticeParam notice);

    void Update() override;
    void ShowNext();
    /// Where the strip comes to rest: below the top bar, unless that hides the words, buttons or pictures of an open
    /// window or of the head-up display; then at the nearest height that hides least of them.
    void PlaceStrip();
    /// A window that opens under a resting notice moves it aside.
    void PlaceAgain();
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
};

}  // namespace tamsel
