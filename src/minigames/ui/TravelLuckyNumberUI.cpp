/*
 * Runs the shared boxes with prizes that are row ids of the travel table, not amounts. Each id is
 * therefore looked up twice: when a box opens, to show the row's number and item, and at the end,
 * to add up the rows won by kind. Start asks for the deal, and the boxes stay shut until
 * LuckyNumberCallBack finds one.
 */
#include "minigames/ui/TravelLuckyNumberUI.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/items/ItemConstants.h"

namespace tamsel {
namespace {

// Sideways shift of each award group from the middle, so two groups stand 160 apart.
constexpr float GroupApart = 80;

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

}  // namespace

REGISTER_COMPONENT(TravelLuckyNumberUI);

void TravelLuckyNumberUI::OpenUI() {
    AddUI();
}

void TravelLuckyNumberUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, boxes, labelWin, labelFail1, labelFail2, awards, winCoins, winBones, sprStar, gameTips);
    BIND_HANDLERS(bind, CloseUI, OnClickClose, OnClickHelp, OnClickTipsOK);
}

void TravelLuckyNumberUI::Awake() {
    boxes->claim = [this](int prize) { SendLuckyNumberAwardMsg(prize); };
    boxes->showPrize = [](LuckyNumberItem& box, const MiniGameMgr::OpenedBox& opened) {
        const TravelMiniGame* row = Mgr().GetTravelMiniGameItem(opened.prize);
        // An id without a row shows 0 and leaves the box's prize picture unchanged.
        box.SetNumbers(row ? row->num : 0);
        if (row) box.SetPriceType(row->itemId);
    };
    boxes->showEnd = [this](const std::vector<int>& won) { ShowEndTips(won); };
}

void TravelLuckyNumberUI::Start() {
    MiniGameKit::PlayGameMusic();
    SetActive(gameTips, false);
    boxes->Begin();
    SendLuckyNumberInitMsg();
}

void TravelLuckyNumberUI::OnDestroy() {
    MiniGameKit::RestoreMusic();
}

void TravelLuckyNumberUI::CloseUI() {
    GC();
}

void TravelLuckyNumberUI::SendLuckyNumberInitMsg() {
    Mgr().SendTravelLuckyNumberInitMsg(Callback(&TravelLuckyNumberUI::LuckyNumberCallBack));
}

void TravelLuckyNumberUI::LuckyNumberCallBack(BaseDto& dto) {
    // A successful reply without a deal has no refusal to tell, so it gets the general notice; in
    // both cases the window closes.
    if (!dto.IsSuccess() || !Mgr().LuckyNumberDealt()) {
        dto.IsSuccess() ? NoticeUI::INote(LocalLang::CANT_OPT) : Refusals::Tell(dto);
        return CloseUI();
    }
    boxes->Started();
}

void TravelLuckyNumberUI::SendLuckyNumberAwardMsg(int prize) {
    // The prize goes both into the message and into the call-back, so each reply can be matched to
    // its own claim.
    Mgr().SendTravelLuckyNumberAwardMsg(prize, boxes->Answer(prize));
}

void TravelLuckyNumberUI::ShowEndTips(const std::vector<int>& won) {
    const bool any = !won.empty();
    SetActive(labelWin, any);
    SetActive(labelFail1, !any);
    SetActive(labelFail2, !any);
    sprStar->SetSprite(MiniGameKit::Sprite(any ? "star_win" : "star_fail"));
    std::vector<const TravelMiniGame*> rows;
    // Ids without a row are left out, so SetTipBones never meets a null row.
    for (const int id : won)
        if (const TravelMiniGame* row = Mgr().GetTravelMiniGameItem(id)) rows.push_back(row);
    SetTipBones(rows);
}

// Rows of 20 gold, 5 bones and 30 gold give 50 coins and 5 bones: both groups show, at -80 and 80.
// With the gold rows alone the coins stand at 0 and the bones are hidden. Other items count
// towards neither sum.
void TravelLuckyNumberUI::SetTipBones(const std::vector<const TravelMiniGame*>& rows) {
    int coins = 0, bones = 0;
    for (const TravelMiniGame* row : rows) {
        if (row->itemId == ItemConstants::ITEM_GOLD_ID) coins += row->num;
        if (row->itemId == ItemConstants::ITEM_BIND_BONE_ID) bones += row->num;
    }
    const bool both = coins > 0 && bones > 0;
    const std::pair<int, const std::vector<Ref<Sprite>>*> groups[] = {{coins, &winCoins}, {bones, &winBones}};
    // The first award node belongs to the coins and the second to the bones; the limit of 2 keeps
    // the index inside groups.
    for (size_t group = 0; group < awards.size() && group < 2; ++group) {
        const auto [sum, digits] = groups[group];
        SetActive(awards[group], sum > 0);
        if (sum <= 0) continue;
        MiniGameKit::ShowDigits(*digits, sum);
        awards[group]->SetLocalPosition(Vec3(both ? (group == 0 ? -GroupApart : GroupApart) : 0, 0, 0));
    }
}

void TravelLuckyNumberUI::OnClickClose() {
    AudioFactory::i()->PlayBtnClickOk();
    // Only this game ends: the words of quitting the whole game would say otherwise.
    using namespace LocalLang::MiniGames;
    // The question is asked here and not in CloseUI, because a failed deal must close the window
    // without asking.
    TipMgr::i().Confirm(LEAVE_MINIGAME(XINGYUNSHUZI()), Callback([this] { CloseUI(); }));
}

// Only the help panel changes; the boxes and the claims on their way go on as before.
void TravelLuckyNumberUI::OnClickHelp() {
    AudioFactory::i()->PlayBtnClickOk();
    SetActive(gameTips, true);
}

void TravelLuckyNumberUI::OnClickTipsOK() {
    AudioFactory::i()->PlayBtnClickOk();
    SetActive(gameTips, false);
}

}  // namespace tamsel
