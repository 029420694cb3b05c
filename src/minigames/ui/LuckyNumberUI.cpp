/*
 * Plays the street's lucky numbers by joining the shared boxes to the manager's messages. Awake
 * gives the boxes their three call-backs, Start resets them and asks for the deal, and the reply
 * either releases them through Started or closes the window. A prize here is itself an amount of
 * gold, so the opened boxes and the final sum use it unchanged.
 */
#include "minigames/ui/LuckyNumberUI.h"

#include <numeric>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/items/ItemConstants.h"

namespace tamsel {
namespace {

using namespace LocalLang::MiniGames;

}  // namespace

REGISTER_COMPONENT(LuckyNumberUI);

void LuckyNumberUI::OpenUI() {
    const MiniGameKit::HiddenHud hidden = MiniGameKit::HideHud();
    // The window keeps the record, because OnDestroy needs it to bring back just the parts that
    // showed.
    if (const Ref<LuckyNumberUI> window = AddUI()) window->hiddenHud = hidden;
}

void LuckyNumberUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, boxes, labelWin, labelFail1, labelFail2, awards, winBones, sprStar);
    BIND_HANDLERS(bind, CloseUI);
}

void LuckyNumberUI::Awake() {
    boxes->claim = [this](int prize) { SendLuckyNumberAwardMsg(prize); };
    boxes->showPrize = [](LuckyNumberItem& box, const MiniGameMgr::OpenedBox& opened) {
        box.SetNumbers(opened.prize);
        box.SetPriceType(ItemConstants::ITEM_GOLD_ID);
    };
    boxes->showEnd = [this](const std::vector<int>& won) { ShowEndTips(won); };
}

void LuckyNumberUI::Start() {
    MiniGameKit::PlayGameMusic();
    boxes->Begin();
    SendLuckyNumberInitMsg();
}

void LuckyNumberUI::OnDestroy() {
    MiniGameKit::RestoreMusic();
    MiniGameKit::RevealHud(hiddenHud);
}

void LuckyNumberUI::CloseUI() {
    GC();
}

void LuckyNumberUI::SendLuckyNumberInitMsg() {
    MiniGameMgr::i().SendLuckyNumberInitMsg(Callback(&LuckyNumberUI::LuckyNumberCallBack));
}

void LuckyNumberUI::LuckyNumberCallBack(BaseDto& dto) {
    // A reply may succeed and still bring no deal; it holds no refusal to tell, so a general
    // notice takes its place.
    if (!dto.IsSuccess() || !MiniGameMgr::i().LuckyNumberDealt()) {
        dto.IsSuccess() ? NoticeUI::INote(LocalLang::CANT_OPT) : Refusals::Tell(dto);
        return CloseUI();
    }
    boxes->Started();
}

void LuckyNumberUI::SendLuckyNumberAwardMsg(int prize) {
    MiniGameMgr::i().SendLuckyNumberAwardMsg(prize, boxes->Answer(prize));
}

void LuckyNumberUI::ShowEndTips(const std::vector<int>& won) {
    const bool any = !won.empty();
    SetActive(labelWin, any);
    SetActive(labelFail1, !any);
    SetActive(labelFail2, !any);
    if (awards.size() > 1) SetActive(awards[1], any);
    sprStar->SetSprite(MiniGameKit::Sprite(any ? "star_win" : "star_fail"));
    // Prizes of 100 and 50 add up to 150, drawn as 1, 5 and 0.
    if (any) MiniGameKit::ShowDigits(winBones, std::accumulate(won.begin(), won.end(), 0));
}

}  // namespace tamsel
