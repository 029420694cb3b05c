// Alerts and confirms: modal dialogs that wait their turn, first in, first out.
//
//     TipMgr::i().Alert(LocalLang::POOR_GOLD);
//     TipMgr::i().Confirm(LocalLang::EXIT_GAME, Callback([this] { Quit(); }));
#pragma once

#include <deque>
#include <string>

#include "common/Delegates.h"
#include "common/Manager.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace tamsel {

class TipUI;

/// It does not change how a dialog looks.
enum class TipLevel { TIP, NOTIFY, ERROR };
enum class TipLayout { OK, OKCANCEL };

/// One dialog. A button whose text is empty keeps the layout's.
struct TipParam {
    TipLevel m_lv = TipLevel::TIP;
    TipLayout m_lay = TipLayout::OK;
    std::string m_strTitle, m_strText, m_strOk, m_strCancel;
    VoidVoidDelegate m_OkCallFunc, m_CancelCallFunc;
    /// Whether the text's [RRGGBB]..[-] colour it; only for texts that the game itself puts together.
    bool m_markup = false;
    /// The window that asked it. Unless the caller names one, it is the window of the widget being tapped as the
    /// dialog is queued, and none if no tap queued it.
    Ref<Node> m_owner;
};

class TipMgr final : public Manager<TipMgr> {
public:
    using Call = VoidVoidDelegate;
    using Text = const std::string&;

    // One button.
    void Alert(Text text, Call callBack = {});
    void Alert(Text title, Text text, Text ok, Call callBack = {}, TipLevel lv = TipLevel::TIP);
    void ConfirWithNoCancel(Text text, Call callBack = {});

    // Two buttons.
    void Confirm(Text text, Call okCallBack);
    void Confirm(Text text, Text ok, Call okCallBack);
    void ConfirmWithNoTitle(Text text, Call okCallBack);
    void ConfirmWithCancel(Text text, Call okCallBack, Call cancelCallBack);
    void ConfirmWithTitle(Text title, Text text, Call okCallBack);
    void Confirm(Text title, Text text, Text ok, Call okCallBack, Text cancel, Call cancelCallBack,
                 TipLevel lv = TipLevel::TIP);

    /// The first dialog shows in the next frame.
    void AddTip(Ptr<TipParam> param);
    /// Takes a dialog out of the queue, and shows the next one at once.
    void RemoveTip(const Ptr<TipParam>& param);
    /// The dialog that is showing or about to, or null.
    Ptr<TipParam> Current() const { return m_tipList.empty() ? nullptr : m_tipList.front(); }

    /// The interface root calls it in every frame.
    void Update();
    /// Forgets all dialogs, the one on the screen too.
    static void GC();

private:
    void ShowHead();
    /// The window whose tap asks now; a dialog's own buttons ask for the window that asked that dialog.
    Ref<Node> Asker() const;

    std::deque<Ptr<TipParam>> m_tipList;
    Ref<TipUI> m_tipUI;
    bool updateExecute = false;
};

}  // namespace tamsel
