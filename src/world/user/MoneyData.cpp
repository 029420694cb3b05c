/*
 * Works out the purse as the last balance taken less the spends which that balance has not
 * counted. Spend enters a pending spend and returns its number, by which StampSpend, KeepSpend and
 * ReturnSpend find it again. TakeBalance replaces the balance and marks or drops the spends it has
 * seen. Show recomputes the shown amounts from both and raises the events, so it has to follow a
 * change that alters their difference.
 */
#include "world/user/MoneyData.h"

#include <algorithm>

#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/BaseDto.h"
#include "client/Prepaid.h"
#include "client/ReplyInHand.h"
#include "common/JSONObject.h"
#include "world/Facts.h"
#include "world/user/UserFacts.h"

namespace tamsel {

namespace {

bool Lists(const JsonList& stamps, std::int64_t stamp) {
    for (const Value& each : stamps)
        if (each.As<std::int64_t>(0) == stamp) return true;
    return false;
}

}  // namespace

bool MoneyData::Pending::SeenBy(const JsonList& spent, std::optional<std::int64_t> made, std::int64_t asked) const {
    if (!made) return true;  // a server that does not stamp states its balance whole
    // One proof is enough. With `chargedIn` 12, balances 12 and 13 have counted the spend, while
    // 11 must show it by its request id or by listing the stamp.
    return (chargedIn && *made >= *chargedIn) || (settledFrom && asked >= *settledFrom) ||
           (stamp && Lists(spent, stamp->Value()));
}

MoneyShare MoneyShare::Bones(int bindBoneHeld, int count) {
    // With 3 bound bones held and a count of 5, this gives 3 bound and 2 ordinary; with none held,
    // or fewer than none, all 5 are ordinary.
    const int bound = bindBoneHeld > 0 ? std::min(bindBoneHeld, count) : 0;
    return {.bone = count - bound, .bindBone = bound};
}

MoneyShare& MoneyShare::operator+=(const MoneyShare& other) {
    gold += other.gold;
    bone += other.bone;
    bindBone += other.bindBone;
    return *this;
}

void MoneyData::SetBone(int value) {
    // The balance takes the difference, not the value, because pending spends are still to come
    // off it: with 100 in the balance, 30 on its way and 70 shown, setting 80 makes the balance
    // 110, which shows as 80.
    balance.bone += value - shown.bone;
    Show(true);
}

void MoneyData::SetGold(int value) {
    balance.gold += value - shown.gold;
    Show(true);
}

void MoneyData::SetBindBone(int value) {
    balance.bindBone += value - shown.bindBone;
    Show(true);
}

void MoneyData::ParseData(const JSONObject& json) {
    TakeBalance(json.Recd().Table(MoneyConst::DATA));
}

void MoneyData::TakeBalance(const JsonTable& money) {
    if (!money) return;
    const std::optional<std::int64_t> made =
        money.Has(MoneyConst::VERSION) ? std::optional(money.Long(MoneyConst::VERSION)) : std::nullopt;
    const BaseDto* const reply = ReplyInHand::Current();
    const std::int64_t asked = reply ? reply->Sent().Long(BaseConst::REQUEST_ID) : 0;
    // An equal version is taken again; only a lower one is turned away.
    if (made && *made < version) {
        // Older than the balance shown, but perhaps made after some spends were settled: then so was the one shown.
        const auto settled = [&](const Pending& each) {
            return each.kept && each.settledFrom && asked >= *each.settledFrom;
        };
        if (std::erase_if(pending, settled) > 0) Show(false);
        return;
    }
    if (made) version = *made;
    balance = {money.Int(MoneyConst::GAME_MONEY), money.Int(MoneyConst::RMB_MONEY), money.Int(MoneyConst::BIND_MONEY)};
    const JsonList spent = money.List(BaseConst::SPENT);
    // A spend that is seen but not yet kept stays in the list, so that its outcome still finds it,
    // but OnItsWay no longer takes it off.
    for (Pending& each : pending) each.seen = each.SeenBy(spent, made, asked);
    std::erase_if(pending, [](const Pending& each) { return each.kept && each.seen; });
    Show(true);
}

int MoneyData::Spend(const MoneyShare& share) {
    pending.push_back({.spend = nextSpend, .share = share});
    Show(false);
    return nextSpend++;
}

void MoneyData::StampSpend(int spend, std::int64_t stamp) {
    if (Pending* found = Find(spend)) found->stamp = New<OpenStamp>(stamp);
}

void MoneyData::KeepSpend(int spend, std::optional<std::int64_t> chargedIn) {
    Pending* found = Find(spend);
    if (!found) return;
    found->kept = true;
    found->chargedIn = chargedIn;
    // From here on a request's balance was made after the server charged it, listed or not.
    found->settledFrom = NextRequestId();
    // A balance at least as new as its own reply's has landed already, and counted it.
    const bool counted = !found->seen && chargedIn && version >= *chargedIn;
    // With `chargedIn` 12 and `version` at 14, the price was taken off twice until now, so the
    // shown amount rises.
    if (counted) found->seen = true;
    if (found->seen) std::erase_if(pending, [&](const Pending& each) { return each.spend == spend; });
    if (counted) Show(false);
}

void MoneyData::ReturnSpend(int spend) {
    // A number that is no longer listed removes nothing, and Show then finds no difference and
    // raises no event.
    std::erase_if(pending, [&](const Pending& each) { return each.spend == spend; });
    Show(false);
}

MoneyShare MoneyData::OnItsWay() const {
    MoneyShare taken;
    for (const Pending& each : pending)
        if (!each.seen) taken += each.share;
    return taken;
}

MoneyData::Pending* MoneyData::Find(int spend) {
    const auto found = std::ranges::find(pending, spend, &Pending::spend);
    return found == pending.end() ? nullptr : &*found;
}

void MoneyData::Show(bool all) {
    MoneyShare target = balance;
    target += -OnItsWay();
    // Replaced before the first event goes out, so that a listener which reads the purse finds all
    // three new amounts.
    const MoneyShare before = std::exchange(shown, target);
    if (all || target.bone != before.bone) BoneChanged(target.bone);
    if (all || target.gold != before.gold) {
        Facts::Tell(GoldShown{target.gold});
        GoldChanged(target.gold);
    }
    if (all || target.bindBone != before.bindBone) BindBoneChanged(target.bindBone);
}

}  // namespace tamsel
