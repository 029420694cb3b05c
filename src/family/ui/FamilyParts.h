// What the family's windows share: the pictures of families and players, the backgrounds of rows, and a row of tab
// buttons that shows which one is chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "ui/TsBaseUI.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FamilyInfoData;

namespace FamilyParts {

// The backgrounds of rows, and of the player's own row.
inline constexpr char SELECT_BG1[] = "select_bg1", SELECT_BG3[] = "select_bg3", SELECT_BG5[] = "select_bg5";
// The tabs within a page, and those of the profile: btn4 the declaration's, btn3 the others.
inline constexpr char TAB_SPR_NAME_SEL[] = "tab_press", TAB_SPR_NAME_UNSEL[] = "tab_normal";

/// The default family picture, and then the family's own once it has come. `stillShown` says whether the picture,
/// in a row that may be showing another by then, still shows that family when it comes.
void ShowFamilyHead(const FamilyInfoData& family, const Ref<Picture>& picture, std::function<bool()> stillShown = {});
/// The default head of a boy or a girl, and then the player's own once it has come.
void ShowPlayerHead(const std::string& headUrl, int headVer, bool isBoy, const Ref<Picture>& picture,
                    std::function<bool()> stillShown = {});
/// Alternate rows by the parity of their element.
inline const char* RowBg(int realIdx) {
    return realIdx % 2 == 1 ? SELECT_BG1 : SELECT_BG5;
}
void SetSprite(const Ref<Sprite>& sprite, const std::string& name);
/// Fills a list with `rows`, and shows its note when there are none.
template <class Rows>
void ShowRows(TsUIWrapContent& list, const Rows& rows, Node& emptyNote) {
    list.SetItemList(rows);
    emptyNote.SetActive(rows.empty());
}
/// Empties a list whose rows are still to come, without its note.
inline void ClearRows(TsUIWrapContent& list, Node& emptyNote) {
    list.SetItemList(TsUIWrapContent::List{});
    emptyNote.SetActive(false);
}
/// Hides the pages of a tab row.
void HidePages(std::initializer_list<Ref<TsBaseUI>> pages);

/// The chosen tab of a few, drawn above the others.
class Tabs {
public:
    /// False for the tab that is chosen already, or for none.
    bool Choose(const Ref<Node>& tab, const char* pressed = TAB_SPR_NAME_SEL, const char* normal = TAB_SPR_NAME_UNSEL);
    void Forget();
    const Ref<Node>& Current() const { return current; }

private:
    Ref<Node> current;
    const char* currentNormal = TAB_SPR_NAME_UNSEL;
};

}  // namespace FamilyParts
}  // namespace tamsel
