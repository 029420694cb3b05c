// The notices that congratulate the player unasked, one after another: such a notice waits its turn among the windows
// that come up unasked, and its button shows the next one that came meanwhile, or closes it after the last.
#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "ui/PopUps.h"
#include "ui/TsWindow.h"

namespace tamsel {

template <class Self, class Notice>
class QueuedNoticeUI : public TsWindow<Self, UILayerDef::TopLayer> {
public:
    /// True as the notices open, whether or not they have their turn yet, and false as the last is closed.
    static inline Event<bool> Up;

protected:
    /// Shows a notice that has just left the queue.
    virtual void Show(const Notice& notice) = 0;
    /// The button: the next notice, with the closing sound, or closing after the last.
    void CloseUI() {
        if (noticeIdQueue.empty()) return this->GC();
        ShowNext();
        UISound::PlayClose();
    }

    std::deque<Notice> noticeIdQueue;

private:
    void Awake() override {
        PopUps::JoinAhead(*this);
        Up(true);
    }
    void Start() override { ShowNext(); }
    void OnDestroy() override {
        PopUps::Leave(*this);
        Up(false);
    }
    void ShowNext() {
        if (noticeIdQueue.empty()) return;
        const Notice notice = std::move(noticeIdQueue.front());
        noticeIdQueue.pop_front();
        Show(notice);
    }
};

}  // namespace tamsel
