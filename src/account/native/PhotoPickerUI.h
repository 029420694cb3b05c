// The desktop's answer to "getPhoto": a page of the player's pictures at a time, one of which goes to the game.
#pragma once

#include <filesystem>
#include <vector>

#include "account/native/DesktopLayer.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class PhotoPickerUI final : public TsWindow<PhotoPickerUI, UILayerDef::TopLayer> {
public:
    /// A cancelled choice gets no answer.
    static void Open(const NativeCall& call);

    void Bind(Binder& bind) override;

private:
    void ShowPage(int index);
    void LoadThumbnail(size_t cell);
    void Select(std::optional<size_t> cell);
    size_t FileOf(size_t cell) const { return page * cells.size() + cell; }
    int PageCount() const;

    void OnClickCell(Node& cell);
    void OnClickPrevious() { ShowPage(page - 1); }
    void OnClickNext() { ShowPage(page + 1); }
    void OnClickOK();

    NativeCall call;
    std::vector<std::filesystem::path> files;
    int page = 0;
    size_t chosen = 0;

    std::vector<Ref<Button>> cells;
    std::vector<Ref<Picture>> texIcon;
    std::vector<Ref<Node>> selected;
    Ref<Node> empty, pager;
    Ref<Label> lblPage;
    Ref<Button> btnOK;
};

}  // namespace tamsel
