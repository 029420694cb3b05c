// The other players in the park room with their dogs: add a friend, visit, see a profile, or block a player for
// this visit.
#pragma once

#include "common/Engine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class TsUIWrapContent;

class ParkPlayerListUI final : public TsWindow<ParkPlayerListUI> {
public:
    /// The column titles, in the language of the moment.
    static std::vector<std::string> Titles();

    static void OpenUI() { AddUI(); }
    void Bind(Binder& bind) override;
    void FreshLanguage() override {}

private:
    void Start() override;
    void OnClickClose() { GC(); }

    std::vector<Ref<Label>> lbTitles;
    Ref<TsUIWrapContent> wrapContent;
};

}  // namespace tamsel
