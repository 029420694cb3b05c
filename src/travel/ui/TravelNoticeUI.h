// The board's queue of short messages: what a space gave, a purchase, a warning. Each slides in, stays two seconds
// and slides out, one after the other; the board lets the dog roll or walk on only once all are done.
#pragma once

#include <string>

#include "travel/TravelMgr.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TravelNoticeUI final : public TsWindow<TravelNoticeUI, UILayerDef::TopLayer> {
public:
    static constexpr float ShowSeconds = 2;

    /// Opens the window, unless it is open.
    static void CacheUI();
    /// Queues a text; an empty one is dropped. Entries wait while the window is closed.
    static void Note(const std::string& content);
    /// Queues a text beside an icon, even an empty text.
    static void Note(const std::string& content, const std::string& iconPath);
    static void Note(const std::string& title, const std::string& content, const std::string& iconPath);
    /// Nothing is queued or on screen, or the window is not open.
    static bool IsAllDone();
    /// Forgets what was queued, at a logout.
    static void ClearQueue();

    void Bind(Binder& bind) override;
    void OnCloseBtn();

    bool isFinish = true;
    bool isReverse = false;

private:
    void Start() override;
    void Update() override;
    void PopUI(const TravelNoticeParam& param);
    void PlayReverse();
    void OnFinish();

    Ref<Label> m_lblTitle, m_lblContent, m_lblonlyTxtContent;
    Ref<Picture> m_ttIcon;
    Ref<Tweener> m_tween;
    Ref<Node> m_objIconBox;
};

}  // namespace tamsel
