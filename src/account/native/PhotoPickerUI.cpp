/*
 * Shows the player's pictures in pages of thumbnails and writes the chosen one where the game
 * asked for it. Open lists the files once, and ShowPage maps the cells of the current page onto
 * that list. Thumbnails are read in the background, while the chosen picture is read again at the
 * requested size when the player confirms.
 */
#include "account/native/PhotoPickerUI.h"

#include "account/native/Pictures.h"
#include "common/Guards.h"
#include "engine/core/Background.h"
#include "engine/device/Files.h"
#include "engine/render/Texture.h"
#include "ui/WindowKit.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

constexpr int ThumbnailSide = 192;

/// The path that the game asks for holds names from the server, so it must be one of the game's own.
std::optional<std::string> TargetOf(const NativeCall& call) {
    const std::string path = call.args.Text(NativeConst::FILE_PATH);
    // A full path under rwPath loses that prefix first, so both forms are confined as relative
    // paths.
    return ConfinedPath(TsPlat::rwPath, path.starts_with(TsPlat::rwPath) ? path.substr(TsPlat::rwPath.size()) : path);
}

}  // namespace

REGISTER_COMPONENT(PhotoPickerUI);

void PhotoPickerUI::Open(const NativeCall& call) {
    const Ref<PhotoPickerUI> picker = AddUI();
    picker->call = call;
    picker->files = Pictures::List();
    picker->ShowPage(0);
}

void PhotoPickerUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, cells, texIcon, selected, empty, pager, lblPage, btnOK);
    BIND_HANDLERS(bind, OnClickCell, OnClickPrevious, OnClickNext, OnClickOK, GC);
}

int PhotoPickerUI::PageCount() const {
    // Rounds up, and an empty list still has one page. With 9 cells, 19 files give (19 + 8) / 9 =
    // 3. There must be at least one cell.
    return std::max<int>(1, (files.size() + cells.size() - 1) / cells.size());
}

void PhotoPickerUI::ShowPage(int index) {
    // Wraps at both ends: of 3 pages, -1 becomes 2 and 3 becomes 0.
    page = (index + PageCount()) % PageCount();
    lblPage->SetText(fmt::format("{}/{}", page + 1, PageCount()));
    SetActive(pager, PageCount() > 1);
    SetActive(empty, files.empty());
    Select({});
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        SetActive(cells[cell], FileOf(cell) < files.size());
        texIcon[cell]->SetTexture(nullptr);
        if (FileOf(cell) < files.size()) LoadThumbnail(cell);
    }
}

void PhotoPickerUI::LoadThumbnail(size_t cell) {
    Background::Compute([file = files[FileOf(cell)]] { return Pictures::Read(file, ThumbnailSide, ThumbnailSide); },
                        Callback([this, cell, shown = page](std::optional<Image> image) {
                            // The player may have turned the page meanwhile, and the cell then
                            // stands for another file.
                            if (image && shown == page) texIcon[cell]->SetTexture(New<Texture>(std::move(*image)));
                        }));
}

void PhotoPickerUI::Select(std::optional<size_t> cell) {
    for (size_t other = 0; other < cells.size(); ++other) SetActive(selected[other], other == cell);
    btnOK->SetInteractable(cell.has_value());
    if (cell) chosen = FileOf(*cell);
}

void PhotoPickerUI::OnClickCell(Node& cell) {
    // The cells must be their parent's first children, in the order of `cells`.
    Select(cell.SiblingIndex());
}

void PhotoPickerUI::OnClickOK() {
    const auto image =
        Pictures::Read(files.at(chosen), call.args.Int(NativeConst::WIDTH), call.args.Int(NativeConst::HEIGHT));
    const auto target = TargetOf(call);
    // The window stays open, so another picture can be chosen.
    if (!image || !target) return TipMgr::i().Alert(LocalLang::PHOTO_UNREADABLE);
    WriteFileAtomically(*target, target->ends_with(".png") ? image->EncodePng() : image->EncodeJpeg());
    call.Answer({{NativeConst::KEY_PARAM, *target}});
    RemoveUI();
}

}  // namespace tamsel
