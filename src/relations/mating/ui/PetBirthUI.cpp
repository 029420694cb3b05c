/*
 * Runs a tapping game frame by frame and sends its outcome once a round. Init resets the wave's
 * height and the chance in percent. The first tap starts the clock, after which ClickBtnBeat
 * raises both values, while Update lowers them and asks TestEnd whether the wave has left its
 * range. Tapping a slot opens the bag and hides the panel, which freezes the game until the bag is
 * gone; the chosen item comes back through OnSelectBlessing. Replies to pills and to the result
 * both arrive in FreshUI. interData must be set before Start, since Init reads it unchecked.
 */
#include "relations/mating/ui/PetBirthUI.h"

#include <algorithm>
#include <cmath>

#include "bag/ui/BagUI.h"
#include "common/Guards.h"
#include "engine/widgets/Label.h"
#include "game/BaseCam.h"
#include "game/GlobalParameters.h"
#include "game/tool/Pictures.h"
#include "relations/InterMgr.h"
#include "relations/RelationsFacts.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/items/ItemConstants.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Music[] = "Audio/Music/baby";
constexpr char FullWidthComma[] = "，";
constexpr int FirstTapSteps = 14, MostStepsASecond = 10, CountedTaps = 12;
constexpr float WaveSwing = 200;
constexpr int TapSteps[] = {4, 3, 2};

/// The first part of a rune's description, up to the full-width comma.
std::string FirstPart(const Ptr<BagItem>& rune) {
    // A missing rune or record gives an empty text. A description without the comma is kept whole,
    // because find then returns npos.
    const std::string des = rune && rune->Std() ? rune->Std()->Des() : "";
    return des.substr(0, des.find(FullWidthComma));
}

/// Its digits read as one number.
int Digits(std::string_view text) {
    // Digits are joined across whatever stands between them: "+5%" gives 5, but "1 or 2" gives 12.
    // The sum in RuneTip therefore relies on each text holding one whole number.
    int value = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

bool IsRune(const BagItem& item) {
    return item.Type() == ItemTypes::Consumables && item.Sub() == ConsumablesSubs::PetBlessing;
}

// Accepts five consecutive sub-types, from MysteriousBlessing to four above it, so it depends on
// their numbering. PlaceSpecial then applies the rules of the single kinds.
bool IsMysterious(const BagItem& item) {
    return item.Type() == ItemTypes::Consumables && item.Sub() >= ConsumablesSubs::MysteriousBlessing &&
           item.Sub() <= ConsumablesSubs::MysteriousBlessing + 4;
}

// One game can tell this many times, from SetBeatRate at 100 and from InitText above 99, so a
// listener has to bear repeats.
void AddMaxRate() {
    Facts::Tell(BirthRateMaxed{});
}

}  // namespace

REGISTER_COMPONENT(ChooseBlessingArr);
REGISTER_COMPONENT(PetBirthUI);

// A slot

void ChooseBlessingArr::Bind(Binder& bind) {
    BIND_FIELDS(bind, texIcon, sprEmpty);
    BIND_MESSAGES(bind, OnSelectBlessing, OnSelectSpecialBlessing);
}

void ChooseBlessingArr::SetItem(const Ptr<BagItem>& bagItem) {
    // A null item leaves the slot as it was; emptying goes through ClearItem.
    if (!bagItem) return;
    item = bagItem;
    GameTool::LoadAndSetIconTexure(bagItem->sId, texIcon);
    texIcon->GetNode().SetActive(true);
    sprEmpty->SetActive(false);
}

void ChooseBlessingArr::ClearItem() {
    item = nullptr;
    texIcon->GetNode().SetActive(false);
    sprEmpty->SetActive(true);
}

// Differs from the special handler only in the flag, which later chooses between the rune rules
// and PlaceSpecial.
void ChooseBlessingArr::OnSelectBlessing() {
    if (const Ref<PetBirthUI> window = PetBirthUI::i()) window->SelectSlot(*this, false);
}

void ChooseBlessingArr::OnSelectSpecialBlessing() {
    if (const Ref<PetBirthUI> window = PetBirthUI::i()) window->SelectSlot(*this, true);
}

// The window

void PetBirthUI::OpenUI(Ptr<InterData> relation, InterXmlData mating) {
    if (!relation) return;
    if (const auto ui = AddUI()) {
        ui->interData = std::move(relation);
        ui->interXMLData = std::move(mating);
    }
}

std::string PetBirthUI::RateText(double rate) {
    // Works on the text, so nothing is rounded: "5" gains ".00", 12.3 becomes "12.300" and then
    // "12.30", and 5.129 is cut to "5.12".
    const std::string text = fmt::format("{}", rate);
    const size_t point = text.find('.');
    return point == std::string::npos ? text + ".00" : (text + "00").substr(0, point + 3);
}

std::string PetBirthUI::RuneTip(const Ptr<BagItem>& first, const Ptr<BagItem>& second) {
    // With one slot empty the other rune's text is shown; with both empty the result is an empty
    // string.
    if (!first || !second) return FirstPart(second ? second : first);
    const std::string one = FirstPart(first), two = FirstPart(second);
    if (ItemConstants::GetBlessingTypeById(first->sId) != ItemConstants::GetBlessingTypeById(second->sId))
        return one + FullWidthComma + two;
    // The wording comes from the first rune alone: "Chance +5%" and "Chance +8%" give "Chance
    // +13%".
    const size_t digit = one.find_first_of("0123456789");
    return fmt::format("{}{}%", one.substr(0, digit), Digits(one) + Digits(two));
}

bool PetBirthUI::BreedsTrue(const PetData& mine, const PetData& other) {
    return mine.m_PetType() == other.m_PetType() && mine.hunXue <= 0 && other.hunXue <= 0;
}

void PetBirthUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, panel, chooseBlessingArr, specialBlessingArr, wave, tips, labelBones, labelLockedBones,
                labelBeatRate, labelPillRate, labelRuneTips, labelRisePercent, btnBeat);
    BIND_HANDLERS(bind, ClickBtnBeat, OnClickPill, OnClickOk, OnClickReturn);
}

void PetBirthUI::Awake() {
    TsWindow::Awake();
    AudioFactory::i()->PlayMusic(Music);
}

void PetBirthUI::OnDestroy() {
    if (BagUI::IsOpen()) BagUI::Unact();
    if (const auto scene = GlobalParameters::Instance(); scene && scene->actBaseCam) scene->actBaseCam->SwitchMusic();
}

void PetBirthUI::Start() {
    Init();
}

int PetBirthUI::VipBonus() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? InterConst::VipAddRate(me->ExtremeVIP()) : 0;
}

// Also serves as the restart from OnClickOk, so every value that a round changes has to be reset
// here. The rates must be set before InitText prints them, and waveRisedY before ShowWave places
// the wave.
void PetBirthUI::Init() {
    tips->SetActive(false);
    waveRisedY = 0;
    wave->SetLocalPosition({0, static_cast<float>(waveButtomY), 0});
    isStart = isEnd = false;
    timerSecond = timerDot1Second = waveDragTimer = 0;
    clickNum = waveRiseY = waveDragTime = 0;
    initialBeatRate = interData->babyRate + VipBonus();
    currentBeatRate = initialBeatRate;
    addedPillRate = 0;
    // With no slot selected, an item the bag hands over late is ignored.
    selectedBlessingArr = nullptr;
    for (const Ref<ChooseBlessingArr>& slot : chooseBlessingArr) slot->ClearItem();
    specialBlessingArr->ClearItem();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The second rune slot is for VIPs only. The layout must bind at least two slots, as this
    // index is not checked.
    chooseBlessingArr[1]->GetNode().SetActive(me && me->IsVip());
    labelRuneTips->SetText(LocalLang::PetBirth::USE_BLESSING_TIPS());
    InitText();
    ShowWave();
}

void PetBirthUI::InitText() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me) {
        labelBones->SetText(std::to_string(me->moneyData->Bone()));
        labelLockedBones->SetText(std::to_string(me->moneyData->BindBone()));
    }
    if (currentBeatRate > 99) AddMaxRate();
    labelBeatRate->SetText(LocalLang::PetBirth::BEAT_RATE(RateText(currentBeatRate) + "%"));
    const std::string vip = VipBonus() > 0 ? std::string(LocalLang::VIP_ADD_RATE(VipBonus())) : "";
    labelPillRate->SetText(LocalLang::PetBirth::PILL_BEAT_RATE(RateText(addedPillRate) + "%", vip));
}

void PetBirthUI::ShowWave() {
    // Only the height is set here, because Update moves the wave sideways and its x must survive.
    // A rise of 50 puts y at -130 and shows 22%, since 5000 / 237 is 21.1 and is rounded up.
    Vec3 at = wave->LocalPosition();
    at.y = static_cast<float>(waveRisedY + waveButtomY);
    wave->SetLocalPosition(at);
    const int percent = std::min(100, static_cast<int>(std::ceil(waveRisedY * 100 / (waveTopY - waveButtomY))));
    labelRisePercent->SetText(fmt::format("{}%", std::max(0, percent)));
}

void PetBirthUI::Update() {
    // The bag opens behind this window, which steps aside until the bag has gone.
    if (!panel->ActiveSelf()) {
        if (BagUI::IsOpen()) return;  // the game waits meanwhile
        panel->SetActive(true);
    }
    // TestEnd comes before any sinking, so a top reached by a tap since the last frame counts as
    // won even if this frame would have lowered the wave.
    if (!isStart || isEnd || TestEnd()) return;
    const float frame = Time::Delta();
    waveDragTimer += frame;
    // The zero left by Init makes the first running frame draw a time at once. After that the
    // drift turns when the time is up or at the swing limit.
    if (waveDragTime == 0 || waveDragTimer >= static_cast<float>(waveDragTime)) {
        waveDragTimer = 0;
        waveDragTime = Random::Range(2, 5);
        flag = -flag;
    }
    Vec3 at = wave->LocalPosition();
    at.x += frame * static_cast<float>(flag) * dragWaveSpeed;
    if (std::abs(at.x) >= WaveSwing) flag = -flag;
    wave->SetLocalPosition(at);

    timerSecond += frame;
    timerDot1Second += frame;
    if (timerDot1Second >= 0.1f) {
        // Starting again from zero drops the overshoot, so a long frame costs one step of chance,
        // not several.
        timerDot1Second = 0;
        // Only chance won by tapping speeds up the loss; the starting rate and pills are left out.
        // From 5 with 10 by pills, a current 17 has an excess of 2 and loses 0.02 each tenth of a
        // second. Without excess it still loses 0.01.
        const double excess = currentBeatRate - addedPillRate - initialBeatRate;
        SetBeatRate(excess <= 0 ? -0.01 : -(0.01 + 0.005 * excess));
    }
    // Each second opens a new tap allowance and sinks the wave by 4 steps of 2.37, or 9.48. The 14
    // steps of the first tap alone thus last three falls, and the fourth takes the wave below
    // zero.
    if (timerSecond >= 1) {
        timerSecond = 0;
        clickNum = waveRiseY = 0;
        waveRisedY -= fallPointPerSecond * riseStep;
        ShowWave();
    }
}

void PetBirthUI::ClickBtnBeat() {
    if (isEnd) return;
    ++clickNum;
    const bool starting = !isStart;
    if (starting) {
        isStart = true;
        waveRisedY += FirstTapSteps * riseStep;
    } else {
        // The first taps of a second lift the most; past the twelfth a tap lifts nothing.
        const int steps = clickNum <= static_cast<int>(std::size(TapSteps)) ? TapSteps[clickNum - 1] : 1;
        // The running sum has to stay under ten. In a fresh second the taps add 4, 3 and 2,
        // lifting nine steps; the fourth brings the sum to ten and lifts nothing, though it still
        // raises the chance below. The starting tap is not in the sum.
        waveRiseY += steps;
        if (waveRiseY < MostStepsASecond && clickNum <= CountedTaps) waveRisedY += steps * riseStep;
    }
    ShowWave();
    if (starting || clickNum <= CountedTaps) SetBeatRate(beatRateStep);
}

void PetBirthUI::SetBeatRate(double change) {
    // Taps and losses both pass through here, which keeps the rate between 0 and 100.
    currentBeatRate = std::clamp(currentBeatRate + change, 0.0, 100.0);
    if (currentBeatRate >= 100) AddMaxRate();
    labelBeatRate->SetText(LocalLang::PetBirth::BEAT_RATE(RateText(currentBeatRate) + "%"));
}

bool PetBirthUI::TestEnd() {
    const bool lost = waveRisedY < 0, won = waveRisedY >= waveTopY - waveButtomY;
    if (!lost && !won) return false;
    // Set before sending, so that neither a further frame nor a tap can act on this round; only
    // Init clears it.
    isEnd = true;
    SendResult(won);
    return true;
}

void PetBirthUI::SendResult(bool won) {
    MatingResult result{.won = won};
    // Empty slots are sent as null, so each rune keeps its slot's position.
    for (const Ref<ChooseBlessingArr>& slot : chooseBlessingArr) result.slots.push_back(slot->GetBlessingItem());
    if (won) {
        // Only the share won by tapping is reported, cut to a whole number: 17.9 less 5 at the
        // start and 10 by pills is 2.9, sent as 2.
        result.addedRate = static_cast<int>(currentBeatRate - initialBeatRate - addedPillRate);
        result.special = specialBlessingArr->GetBlessingItem();
    }
    if (!InterMgr::i().SendMatingResult(interData, interXMLData.power, result, Callback(&PetBirthUI::FreshUI)))
        TipMgr::i().Alert(LocalLang::HINT_POWER_LACK(interXMLData.power));
}

void PetBirthUI::OnClickPill() {
    if (currentBeatRate >= 100) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return;
    if (!InterMgr::i().BuyPill(interData, Callback(&PetBirthUI::FreshUI)))
        return TipMgr::i().Alert(LocalLang::BUY_USE_BONE_LACK(me->moneyData->TotalBone(), PILL_BONE));
    // Redraws the texts only; the chance changes in FreshUI, when the reply brings the new rate.
    InitText();
}

void PetBirthUI::FreshUI(BaseDto& dto) {
    if (dto.cmd == InterConst::CMD_ADD_BABY_RATE) {
        if (dto.IsSuccess()) {
            // The reply's rate replaces the current one, and all of it above the starting rate is
            // booked as pills. With a start of 5 and a reply of 15, addedPillRate is 10, the
            // excess in Update returns to zero, and only later taps count towards addedRate.
            currentBeatRate = dto.Recd().Float(InterConst::BABY_RATE);
            if (currentBeatRate > 99) {
                currentBeatRate = 100;
                AddMaxRate();
            }
            addedPillRate = currentBeatRate - initialBeatRate;
        }
        return InitText();
    }
    // Any reply other than a pill's ends the window: it is shown as a success only if all three
    // conditions hold, and as a failure otherwise.
    const bool conceived = dto.cmd == InterConst::CMD_XXOO && dto.IsSuccess() && dto.retType == 0;
    std::string name;
    if (conceived) {
        const Ptr<PetData> mine = interData->petData(), other = interData->tPetData();
        // If this side's dog is not the female, the other is taken without a look at its gender. A
        // missing record leaves the name blank.
        const Ptr<PetData>& mother = mine && mine->m_Gender() == "2" ? mine : other;
        name = mother ? LiteralText(mother->m_NickName) : "";
    }
    TipMgr::i().Confirm(conceived ? LocalLang::XXOO_SUCC_HINT(name) : LocalLang::XXOO_FAIL_HINT(),
                        Callback([this] { GC(); }));
}

void PetBirthUI::SelectSlot(ChooseBlessingArr& slot, bool special) {
    // The slot is remembered first, since the bag's answer carries only the item. Should the bag
    // fail to open, the next Update finds none and shows the panel again.
    selectedBlessingArr = &slot;
    selectedIsSpecial = special;
    BagUI::OpenUI(BagUITypeDef::FEED, 3);
    panel->SetActive(false);
}

void PetBirthUI::OnSelectBlessing(const Ptr<BagItem>& bagItem) {
    if (!selectedBlessingArr || !bagItem) return;
    if (selectedIsSpecial) return PlaceSpecial(bagItem);
    if (!IsRune(*bagItem)) return NoticeUI::INote(LocalLang::PetBirth::CAN_ONLY_USE_BLESSING);
    // One stack may fill both slots only if it holds at least two. The selected slot is compared
    // as well, so a single rune cannot be put in again where it already lies.
    for (const Ref<ChooseBlessingArr>& slot : chooseBlessingArr)
        if (slot->GetBlessingItem() == bagItem && bagItem->Num() < 2)
            return TipMgr::i().Alert(LocalLang::ITEM_IS_BE_USING);
    selectedBlessingArr->SetItem(bagItem);
    labelRuneTips->SetText(RuneTip(chooseBlessingArr[0]->GetBlessingItem(), chooseBlessingArr[1]->GetBlessingItem()));
    // Closing the bag is what lets Update bring the panel back and resume the game.
    BagUI::Unact();
}

void PetBirthUI::PlaceSpecial(const Ptr<BagItem>& bagItem) {
    if (!IsMysterious(*bagItem)) return NoticeUI::INote(LocalLang::CAN_ONLY_USE_MYSTERIOUS_BLESSING_OR_SIGN);
    const Ptr<PetData> mine = interData->petData(), other = interData->tPetData();
    if (bagItem->Sub() == ConsumablesSubs::MysteriousBlessing && mine) {
        const int threshold = TsPlat::GetLang() == Lang::CN ? PetConst::CHUNZHONG_FOR_USE_SPECIAL_BLESSING : 7;
        // Either value reaching the threshold is enough; the item is refused only when both fall
        // short. Without this side's record the test is skipped.
        if (mine->chunZhong < threshold && mine->hunXue < threshold)
            return NoticeUI::INote(LocalLang::PetBirth::CANNOT_USE_SPECIAL_BLESSING(threshold));
    }
    const bool sign =
        bagItem->Sub() == ConsumablesSubs::MysteriousSign || bagItem->Sub() == ConsumablesSubs::MysteriousSignCustom;
    if (sign && mine && other && BreedsTrue(*mine, *other))
        return NoticeUI::INote(LocalLang::CAN_ONLY_USE_MYSTERIOUS_SIGN_WHEN_OFFSPRING_IS_HUNXUE);
    specialBlessingArr->SetItem(bagItem);
}

void PetBirthUI::OnClickOk() {
    Init();
}

}  // namespace tamsel
