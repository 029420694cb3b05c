// "gift": sending gifts and flowers, opening them, thanking back, and the vases that flowers given earn. A gift waits
// in the receiver's "gifts" until the minute poll has brought it and it is opened; the worth of flowers counts for both
// players, all time and this week, and tells the whole world.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/social/Gifts.h"
#include "sandbox/modules/social/Social.h"
#include "sandbox/modules/social/WorldMsgs.h"

namespace sandbox {
namespace {

// The values of the gift table's "type" column. Present and Flowers can be sent, Exchange items
// can only be swapped for, and Flowers add to the totals.
enum GiftKind { Present = 0, Flowers = 1, Exchange = 2 };
// A gift goes from Sent to Opened and then to ThankedBack, and the thanks it brings go from Thanks
// to ThanksOpened. A breed goes from Sent to Claimed instead. AnswerRequestGift adds 1 or 2 to the
// two request states, so the two numbers after each of them must stay free.
enum GiftState {
    Sent = 1,
    Opened = 2,
    ThankedBack = 3,
    Thanks = 5,
    ThanksOpened = 6,
    Claimed = 7,
    AsksLa = 101,
    AsksLove = 110
};
enum GiftRetType { WrongState = 1, GuardRobot = 2, Exchanged = 3, NoCredit = 4, VipTooLow = 5 };

// Counted in characters, not in bytes, so Chinese words may be as long as English ones.
constexpr int LongestWords = 100;
constexpr int PointsCurrency = 4;
constexpr char Gifts[] = "gifts";
constexpr char Totals[] = "gift_totals";  // the leader boards rank them too

/// The gift table's row of an item; refuses with NoItem.
const Row& GiftRow(World& world, const std::string& itemId) {
    const Row* row = world.Table("xml/cfg_gift").Find("item_id", itemId);
    Require(row != nullptr, NoItem);
    return *row;
}

// The sender as he is now: a later change of name, level or picture does not reach gifts already
// stored.
Json SenderFields(User from) {
    const Json& data = from.Data();
    return {{"user_id", from.id},
            {"nick_name", Text(data, "nick_name")},
            {"user_level", from.Level()},
            {"user_gender", Int(data, "user_gender")},
            {"head_img", Text(data, "head_img")},
            {"head_img_ver", Int(data, "head_img_ver")}};
}

// Stores the gift among the receiver's, under its id, and gives a reference into that document, so
// what a caller changes through it is kept. Nothing is checked or charged here.
Json& NewGift(User from, User to, const std::string& itemId, const std::string& words, int state) {
    // One counter numbers the gifts of all players. The "max_id" marks rely on a later gift having
    // a higher id.
    const int id = to.world.NextId("gift");
    Json& gift = to.Doc(Gifts)[std::to_string(id)];
    // This replaces the whole object, so it has to come before the update that adds the other
    // fields.
    gift = SenderFields(from);
    gift.update({{"id", id},
                 {"state", state},
                 {"item_id", itemId},
                 {"content", ToBase64(words)},
                 {"param", ""},
                 {"gmt_create", to.world.Date()}});
    return gift;
}

// Looks among the user's own gifts alone, so the id of somebody else's gift is refused with
// NoRecord.
Json& OwnGift(User user, int id) {
    Json& gifts = user.Doc(Gifts);
    const auto found = gifts.find(std::to_string(id));
    Require(found != gifts.end(), NoRecord);
    return *found;
}

/// The flower totals, this week's begun afresh in a new week.
Json& TotalsOf(User user) {
    Json& totals = user.Doc(Totals);
    // The number steps up whenever the day plus 3 reaches a multiple of 7: day 3 gives 6 / 7 = 0,
    // days 4 to 10 give 1, and day 11 gives 2.
    const int week = (user.world.Today() + 3) / 7;  // weeks begin on Mondays
    // No timer does this: the first call in a new week clears the week's values. Flowers must
    // therefore be added through TotalsOf, or they would land on the old week's sums.
    if (Int(totals, "last_upd_week") != week) {
        totals["week_send_val"] = 0;
        totals["week_rec_val"] = 0;
        totals["last_upd_week"] = week;
    }
    for (const char* key : {"all_send_val", "all_rec_val"})
        if (!totals.contains(key)) totals[key] = 0;
    // "rec" lists the items that Swap has already given, joined with "_".
    if (!totals.contains("data")) totals["data"] = {{"rec", ""}};
    return totals;
}

/// The caller's gifts above "max_id", and what every answer carries besides.
void Answer(Request& r) {
    const int above = r.IntOr("max_id");
    Json records = Json::object();
    // Starting from the caller's own mark gives that mark back when there is nothing newer. With
    // "max_id" 40 and gifts 38, 41 and 45, the answer holds 41 and 45 and the new mark is 45.
    int maxId = above;
    for (auto& [key, gift] : r.Me().Doc(Gifts).items()) {
        if (Int(gift, "id") <= above) continue;
        records[key] = gift;
        maxId = std::max(maxId, Int(gift, "id"));
    }
    r.reply["gift_data"] = {{"max_id", maxId}, {"gift_data_json", records}};
    r.reply["wgiftdata"] = TotalsOf(r.Me());
    r.SendMoney();
}

/// A price of the gift table, or of the shop where it sells the item.
struct Price {
    int amount = 0;
    bool inBones = false;
    int level = 0;
};

// The shop's price wins over the gift table's, and the level then comes from the item's prototype.
// The cast drops a fraction: 12.9 becomes 12.
Price PriceOf(World& world, const Row& row) {
    const std::string& itemId = row.Text("item_id");
    if (const Row* goods = world.Table("xml/cfg_shop").Find("item_id", itemId))
        return {static_cast<int>(goods->Float("price")), goods->Int("currency_type") == 1,
                Prototype(world, itemId).Int("level")};
    return {row.Int("price"), row.Int("price_type") == 1, row.Int("lvl")};
}

void Charge(Request& r, const Price& price) {
    // A price that is not in bones is paid in gold, and "first_use_bind_bones" is not looked at
    // then.
    if (!price.inBones) return r.Me().PayGold(price.amount);
    if (r.IntOr("first_use_bind_bones") == 1) return r.Me().PayPaidBones(price.amount);
    r.Me().PayBones(price.amount);
}

// Both players' totals grow by the same worth. A worth of 0 changes no sum, but the world message
// is still posted.
void CountFlowers(User from, User to, const std::string& itemId, int worth) {
    Json& sent = TotalsOf(from);
    Add(sent, "all_send_val", worth);
    Add(sent, "week_send_val", worth);
    Json& received = TotalsOf(to);
    Add(received, "all_rec_val", worth);
    Add(received, "week_rec_val", worth);
    const Json& data = from.Data();
    // The parts are told apart by their place between the bars, so their order must stay as it is.
    PostWorldMsg(from.world,
                 Join({"GIFT_SEND_FLOWER", Text(data, "nick_name"), Text(to.Data(), "nick_name"), itemId,
                       std::to_string(from.id), std::to_string(to.id), Text(data, "head_img"),
                       std::to_string(Int(data, "head_img_ver")), std::to_string(Int(data, "user_gender"))},
                      "|"),
                 {from.id, to.id});
}

// `me` is the receiver of `gift`. The thanks are a new gift of the same item, stored with the
// first sender in the state Thanks, and OpenThanks grants nothing for it.
void ThankBack(User me, Json& gift, const std::string& words) {
    Require(Int(gift, "state") == Sent || Int(gift, "state") == Opened, WrongState);
    // With this state set, a second thanks for the same gift fails the check above.
    gift["state"] = ThankedBack;
    const User sender = me.world.GetUser(Int(gift, "user_id"));
    NewGift(me, sender, Text(gift, "item_id"), words, Thanks);
}

// Every check stands before Charge, so a refused gift costs nothing and leaves no record.
void Send(Request& r) {
    const User me = r.Me(), to = r.UserIn("t_user_id");
    Require(to.id != me.id, NoRecord);
    const std::string itemId = r.Text("item_id");
    const Row& row = GiftRow(r, itemId);
    Require(row.Int("type") != Exchange, NoItem);
    // Words that do not decode count as none, and the gift goes without them.
    const std::string words = FromBase64(r.TextOr("content")).value_or("");
    // A text whose characters cannot be counted is taken as 101 long, so the same check refuses
    // it.
    Require(CountCharacters(words).value_or(LongestWords + 1) <= LongestWords, NoRecord);
    RequireClean(r, words);
    Require(!RobotKeepsOut(to, me.id), GuardRobot);
    Require(!HasBlackListed(to, me.id), NoRecord);
    const Price price = PriceOf(r, row);
    Require(me.Level() >= price.level, LevelTooLow);
    Require(VipLevel(me) >= Prototype(r, itemId).Int("vip"), VipTooLow);
    Charge(r, price);
    Json& gift = NewGift(me, to, itemId, words, Sent);
    // Only bones give flowers a worth: flowers for 30 bones add 30 to each total, flowers for 500
    // gold add 0.
    if (row.Int("type") == Flowers) CountFlowers(me, to, itemId, price.inBones ? price.amount : 0);
    // A resident thanks at once. This comes before Answer, so the thanks, now among the caller's
    // gifts, can go out in the same reply.
    if (to.IsResident()) ThankBack(to, gift, to.world.Worded("Thank you!", "谢谢你！"));
    Answer(r);
}

void Open(Request& r) {
    Json& gift = OwnGift(r.Me(), r.Int("id"));
    // Only a gift still in Sent passes, so the item cannot be granted twice.
    Require(Int(gift, "state") == Sent, WrongState);
    gift["state"] = Opened;
    const std::string itemId = Text(gift, "item_id");
    if (KindOf(itemId) != ItemKind::Breed) r.reply["bag_data"] = Grant(r.Me(), itemId);
    Answer(r);
}

void Thank(Request& r) {
    Json& gift = OwnGift(r.Me(), r.Int("id"));
    // The player to be thanked must be the one who sent this gift. Its state is checked in
    // ThankBack.
    Require(Int(gift, "user_id") == r.Int("t_user_id"), NoRecord);
    const std::string words = FromBase64(r.TextOr("content")).value_or("");
    RequireClean(r, words);
    ThankBack(r.Me(), gift, words);
    Answer(r);
}

void OpenThanks(Request& r) {
    Json& gift = OwnGift(r.Me(), r.Int("id"));
    Require(Int(gift, "state") == Thanks, WrongState);
    gift["state"] = ThanksOpened;
    Answer(r);
}

void Swap(Request& r) {
    const std::string itemId = r.Text("item_id");
    Require(GiftRow(r, itemId).Int("type") == Exchange, NoItem);
    const Row& goods = ShopRow(r, itemId);
    Require(goods.Int("currency_type") == PointsCurrency, NoItem);
    Json& totals = TotalsOf(r.Me());
    std::vector<std::string> taken = Split(Text(totals["data"], "rec"), '_');
    // Empty pieces are dropped, so that joining the list again puts no stray "_" into it.
    std::erase(taken, "");
    Require(std::ranges::find(taken, itemId) == taken.end(), Exchanged);
    // The total is a threshold and is not spent: with 500 sent, goods at 200 and at 500 can both
    // be had, each once.
    Require(Int(totals, "all_send_val") >= static_cast<int>(goods.Float("price")), NoCredit);
    // Room is checked before the item is written down as taken, or a full bag would use up the one
    // exchange.
    RequireRoom(r.Me(), itemId);
    taken.push_back(itemId);
    totals["data"]["rec"] = Join(taken, "_");
    r.reply["bag_data"] = Grant(r.Me(), itemId);
    Answer(r);
}

/// The poll: the gifts still to be delivered, above "gift_max_id".
void Deliver(Request& r) {
    const int above = r.IntOr("gift_max_id");
    Json records = Json::object();
    int maxId = above;
    for (auto& [key, gift] : r.Me().Doc(Gifts).items()) {
        // The mark counts gifts that no longer wait, too. With "gift_max_id" 10, gift 11 in Sent
        // and gift 12 in Opened, the poll brings 11 and the mark becomes 12.
        maxId = std::max(maxId, Int(gift, "id"));
        const int state = Int(gift, "state");
        const bool waits = state == Sent || state == Thanks || state == AsksLa || state == AsksLove;
        if (Int(gift, "id") > above && waits) records[key] = gift;
    }
    if (!records.empty()) r.reply["gift_data"] = {{"max_id", maxId}, {"gift_data_json", records}};
}

}  // namespace

// Takes no payment, checks no words and counts no flowers: that is left to the caller.
void SendGift(User from, User to, const std::string& itemId, const std::string& words) {
    NewGift(from, to, itemId, words, Sent);
}

int SendRequestGift(User from, User to, const std::string& itemId, const std::string& words, int state,
                    const std::string& param) {
    Json& gift = NewGift(from, to, itemId, words, state);
    // NewGift has written an empty "param", so the real one is set after it.
    gift["param"] = param;
    return Int(gift, "id");
}

void AnswerRequestGift(User to, int id, bool agree) {
    Json& gifts = to.Doc(Gifts);
    const auto found = gifts.find(std::to_string(id));
    // An answer to a gift that is not there is passed over in silence, where OwnGift would refuse.
    if (found == gifts.end()) return;
    (*found)["state"] = Int(*found, "state") + (agree ? 1 : 2);  // 102 or 103, 111 or 112
}

// The reference leads into the user's document, so CloseGift can change the stored gift through
// it.
Json& UnclaimedPetGift(User user, int giftId) {
    Json& gift = OwnGift(user, giftId);
    Require(KindOf(Text(gift, "item_id")) == ItemKind::Breed && Int(gift, "state") == Sent, NoRecord);
    return gift;
}

// Claimed fails the check for Sent in UnclaimedPetGift, so one gift cannot give two dogs, and the
// poll no longer brings it.
void CloseGift(Json& gift) {
    gift["state"] = Claimed;
}

bool IsClean(World& world, const std::string& text) {
    // Plain search for a piece of text, so a listed "cat" is also found in "scatter". Empty words
    // in the list are skipped, since an empty string is found in every text.
    for (const Row& filter : world.Table("xml/charactersFilterCfg"))
        for (const std::string& word : Split(filter.Text("str"), ','))
            if (!word.empty() && text.find(word) != text.npos) return false;
    return true;
}

void RequireClean(World& world, const std::string& text) {
    Require(IsClean(world, text), DirtyWord);
}

void AddGifts(Registry& add) {
    add.Command("gift", 1, Answer);
    add.Command("gift", 2, Send);
    add.Command("gift", 4, Open);
    add.Command("gift", 5, Open);
    add.Command("gift", 6, Thank);
    add.Command("gift", 7, OpenThanks);
    add.Command("gift", 8, Swap);
    add.onPoll += Deliver;
}

}  // namespace sandbox
