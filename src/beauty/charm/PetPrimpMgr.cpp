/*
 * Scores outfits, runs a play from its marks to its result, and merges the server's replies into
 * the ranking. StartShow turns an outfit into marks, starts the stage's clock and reports the
 * score; the reply changes myNewRank and the loaded list, while myRank waits until AdvanceShow
 * finds the result due. Refresh replies collect records by user id in userRankDataDic, from which
 * the whole of lst is rebuilt. A score reply instead patches lst in place and stores its record,
 * so that the next rebuild agrees with it.
 */
#include "beauty/charm/PetPrimpMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "beauty/BeautyFacts.h"
#include "beauty/charm/CharmProtocol.h"
#include "client/BaseDto.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "shop/BagIdxMgr.h"
#include "world/Facts.h"
#include "world/items/BagItem.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Of each theme style, the styles that suit it (its own first) and those that clash with it. It is not symmetric.
struct StyleSets {
    std::vector<int> matching, clashing;
};
// The row index is the number of the theme's style. Row 0 is empty, so style 0 neither matches nor
// clashes with anything. As an example of the asymmetry, row 4 lists style 2 as matching, while
// row 2 has style 4 in neither list.
const std::array<StyleSets, 11> StyleTable{{
    {},
    {{1, 4}, {2, 3, 6, 7}},
    {{2, 3, 5}, {1, 6, 7}},
    {{3, 2, 5}, {1, 4, 8, 9}},
    {{4, 1, 2}, {5, 7, 8}},
    {{5, 2, 3}, {4, 7, 9}},
    {{6, 3, 7}, {1, 8, 9}},
    {{7, 6}, {1, 2, 5}},
    {{8}, {3, 6, 7}},
    {{9, 1}, {2, 3, 6, 8}},
    {{10, 1}, {2, 3, 5, 8}},
}};

// A null item, or one without a prototype, reads as one shared blank StdItem, so the scoring code
// needs no null checks of its own.
const StdItem& Prototype(const Ptr<BagItem>& item) {
    static const StdItem unknown;
    const Ptr<StdItem> std = item ? item->Std() : nullptr;
    return std ? *std : unknown;
}

template <class Test>
int CountItems(const PetPrimpMgr::Outfit& clothes, Test test) {
    return static_cast<int>(
        std::ranges::count_if(clothes, [&](const Ptr<BagItem>& item) { return test(Prototype(item)); }));
}

// An item counts once at most, however many styles the list holds.
int CountStyles(const PetPrimpMgr::Outfit& clothes, const std::vector<int>& styles) {
    return CountItems(clothes, [&](const StdItem& std) {
        return std::ranges::find(styles, static_cast<int>(std.mClothStyle)) != styles.end();
    });
}

// A style number beyond the table falls back to the empty row 0, so an unknown theme style from
// the server scores no style points either way. The unsigned index lets one comparison turn away
// negative numbers too.
const StyleSets& SetsOf(ClothesStyle style) {
    const auto index = static_cast<std::size_t>(style);
    return index < StyleTable.size() ? StyleTable[index] : StyleTable[0];
}

/// The general decimal form with at most seven significant digits: 2500 is "2500", 1599.9998 is "1600".
std::string SevenDigits(float value) {
    return fmt::format("{:.7g}", value);
}

// The number must fill the whole text: "12" is read, but "12a" and an empty text are refused.
bool ReadFloat(std::string_view text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The score text

std::string PrimpScores::ToText() const {
    // A quality of 60, a match of 2700, a rarity of 3500.5 and their sum give
    // "60_2700_3500.5_6260.5".
    return fmt::format("{}_{}_{}_{}", quality, SevenDigits(match), SevenDigits(rarity), SevenDigits(total));
}

std::optional<PrimpScores> PrimpScores::Parse(std::string_view text) {
    const std::vector<std::string> parts = CommonUtils::Split(text, '_');
    if (parts.size() != 4) return std::nullopt;
    PrimpScores scores;
    float quality = 0;
    if (!ReadFloat(parts[0], quality) || !ReadFloat(parts[1], scores.match) || !ReadFloat(parts[2], scores.rarity) ||
        !ReadFloat(parts[3], scores.total))
        return std::nullopt;
    // Quality is read as a decimal and cut to a whole number, so "12.7" gives 12 instead of
    // failing the parse.
    scores.quality = static_cast<int>(quality);
    return scores;
}

// The outfit score

std::string PetPrimpMgr::GetPrimpTotalScores([[maybe_unused]] const Ptr<PetData>& dog, const Outfit* info,
                                             DressingCompetitionType competitionType,
                                             const std::vector<int>& objs) const {
    // No list at all gives "", but an empty list still scores: no quality, no rarity and the base
    // match, so "0_2500_0_2500" for the show.
    if (!info) return {};
    PrimpScores scores;
    scores.quality = GetQualityScore(*info);
    if (competitionType == DressingCompetitionType::MAGICALCHEST) {
        if (objs.size() < 2) return {};
        scores.match = GetMatchScore(*info, static_cast<ClothesSeason>(objs[0]), static_cast<ClothesStyle>(objs[1]));
    } else if (competitionType == DressingCompetitionType::SHOWTIME) {
        scores.match = GetMatchScore(*info, mainSeaon, mainStyle);
    }
    scores.rarity = GetRarityScores(*info);
    scores.total = scores.rarity + (scores.match + static_cast<float>(scores.quality));
    return scores.ToText();
}

int PetPrimpMgr::GetQualityScore(const Outfit& clothes) {
    int sum = 0;
    for (const Ptr<BagItem>& item : clothes) sum += Prototype(item).mQuality;
    return 5 * sum;
}

float PetPrimpMgr::GetMatchScore(const Outfit& clothes, ClothesSeason season, ClothesStyle style) {
    const int matched = GetMatchedSeasonNum(clothes, season) + GetMatchedStyleNum(clothes, style);
    const int unmatched = GetUnmatchedSeasonNum(clothes, season) + GetUnmatchedStyleNum(clothes, style);
    // Each match is worth 0.2 × 500 = 100 points and each clash costs 0.3 × 500 = 150, around a
    // base of 2500. One item can count once for season and once for style. Three items in season,
    // two of a matching style and one clashing, give 5 matches and 1 clash: (1 + 5 - 0.3) × 500 =
    // 2850.
    return (static_cast<float>(matched) * 0.2f + 5 + static_cast<float>(unmatched) * -0.3f) * 500;
}

int PetPrimpMgr::GetMatchedSeasonNum(const Outfit& clothes, ClothesSeason season) {
    // A theme for all seasons counts no item as matched, and GetUnmatchedSeasonNum has the same
    // test, so season then leaves the score alone.
    if (season == ClothesSeason::AllMatch) return 0;
    return CountItems(clothes, [&](const StdItem& std) { return std.mClothSeason == season; });
}

int PetPrimpMgr::GetUnmatchedSeasonNum(const Outfit& clothes, ClothesSeason season) {
    if (season == ClothesSeason::AllMatch) return 0;
    // Seasons are compared for equality alone, so under a theme with a season every item is either
    // matched or unmatched, and an item marked AllMatch is unmatched.
    return CountItems(clothes, [&](const StdItem& std) { return std.mClothSeason != season; });
}

int PetPrimpMgr::GetMatchedStyleNum(const Outfit& clothes, ClothesStyle style) {
    return CountStyles(clothes, SetsOf(style).matching);
}

// Unlike the season, a style that stands in neither list of the theme's row counts nowhere.
int PetPrimpMgr::GetUnmatchedStyleNum(const Outfit& clothes, ClothesStyle style) {
    return CountStyles(clothes, SetsOf(style).clashing);
}

// The bands nearly meet at their limits, so the points never rise as copies increase: 10 copies
// give 91 and 11 give 90.5, 100 give 67 and 101 give 66.93. One copy gives the highest value, 100,
// and 20000 copies still give 1. A change to one band must keep its ends in step with its
// neighbours.
float PetPrimpMgr::RarityPoints(int n) {
    const auto copies = static_cast<float>(n);
    if (n <= 0) return 0;
    if (n <= 10) return 101 - copies;
    if (n <= 30) return 96 - 0.5f * copies;
    if (n <= 100) return 87 - 0.2f * copies;
    if (n <= 300) return 74 - 0.07f * copies;
    if (n <= 1000) return 59 - 0.02f * copies;
    if (n <= 3000) return 46 - 0.007f * copies;
    if (n <= 10000) return 31 - 0.002f * copies;
    if (n <= 20000) return 21 - 0.001f * copies;
    return 0;
}

float PetPrimpMgr::GetRarityScores(const Outfit& clothes) {
    // Without items the mean below would divide by zero.
    if (clothes.empty()) return 0;
    float sum = 0;
    for (const Ptr<BagItem>& item : clothes) {
        const Ptr<BagIdxData> sold = item ? BagIdxMgr::i().GetBagIdxData(item->sId) : nullptr;
        // The copies are the count in BagIdxMgr, or 0 when it has no entry, plus the prototype's
        // own number. An item that ends at 0 adds no points but still counts in the mean. Two
        // items with 10 and 100 copies give (91 + 67) / 2 × 50 = 3950.
        sum += RarityPoints((sold ? sold->allCnt : 0) + Prototype(item).mPrimaryRarity);
    }
    return sum / static_cast<float>(clothes.size()) * 50;
}

// The show

void PetPrimpMgr::EnterScene() {
    lst.clear();
    userRankDataDic = {};
    isNeedRefrashList = false;
    SendRefrashMsg(0);
}

void PetPrimpMgr::GetRefrashData(int rank, ParamDtoDelegate shown) {
    const auto dto = GetDto<CharmDto>();
    // This is the number of rows already held, not the player's rank; maxId goes back as the last
    // refresh gave it.
    dto->rankId = rank;
    dto->userId = UserMgr::i().MyUserId();
    dto->maxId = maxId;
    dto->uiCallback = std::move(shown);
    GetLogic<CharmLogic>().GetRefrashData(dto);
}

bool PetPrimpMgr::CanPayPlay() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->moneyData->TotalBone() >= needBone;
}

PetPrimpMgr::PlayVerdict PetPrimpMgr::CheckPlay(bool dressed) const {
    // Bones are tested first, so a player who lacks them hears NoBone even if the dog wears
    // nothing.
    if (!CanPayPlay()) return PlayVerdict::NoBone;
    return dressed ? PlayVerdict::Go : PlayVerdict::NotDressed;
}

void PetPrimpMgr::SendGetScoreData(int score, const std::string& cloth, const Ptr<PetData>& currentPet,
                                   ParamDtoDelegate shown) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Fixed before sending, because this one answer decides both whether bones are prepaid and
    // whether the reply uses up a free play.
    freePlayOnItsWay = me && me->IsHaveFreeMLXC();
    const auto dto = GetDto<CharmDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->userScore = score;
    dto->petId = currentPet ? currentPet->m_nPetId : 0;
    dto->clothes = cloth;
    if (!freePlayOnItsWay) dto->Prepay(MoneyPayment::Bones(needBone));
    dto->netResponseCallback = [](BaseDto& reply) {
        const Ptr<UserData> player = UserMgr::i().MyUserData();
        // The exchange stands last, so it runs only for a successful reply with a known player,
        // and clearing the flag keeps one free play from being counted twice.
        if (player && reply.IsSuccess() && std::exchange(i().freePlayOnItsWay, false)) ++player->vipDailyMLXC;
    };
    dto->uiCallback = std::move(shown);
    GetLogic<CharmLogic>().SendGetScoreData(dto);
}

int PetPrimpMgr::StartShow(const Ptr<PetData>& dog, const Outfit& outfit, const std::string& clothes) {
    // The marks pass through the score text and back, so the show holds them as rounded to seven
    // digits.
    const auto parts = PrimpScores::Parse(GetPrimpTotalScores(dog, &outfit, DressingCompetitionType::SHOWTIME));
    if (!parts) return 0;
    show.Start(*parts);
    // Start must come first, because Score reads the marks that it stores. The total is cut to a
    // whole number: 6260.5 is reported as 6260.
    SendGetScoreMsg(show.Score(), clothes, dog);
    return show.Score();
}

void PetPrimpMgr::ChooseDogs(const std::vector<Ptr<PetData>>& dogs, const Ptr<PetData>& first) {
    std::vector<ShowDog> shown;
    for (const Ptr<PetData>& dog : dogs)
        if (dog) shown.push_back({dog->m_nPetId, dog});
    show.SetDogs(std::move(shown), first ? std::optional(ShowDog{first->m_nPetId, first}) : std::nullopt);
}

void PetPrimpMgr::AdvanceShow(float dt) {
    if (!show.Advance(dt)) return;
    // Until now myRank has kept the old rank, so the result can show the change: with 12 held and
    // 9 from the reply, it shows 12 and 9, and myRank becomes 9.
    const int oldRank = std::exchange(myRank, myNewRank);
    Facts::Tell(ShowTimeScored{show.Score()});
    show.Conclude(oldRank, myNewRank);
}

bool PetPrimpMgr::JumpToRank(int jumpRank) {
    // The rank is taken as a place in the list, counted from 1: with 20 rows loaded, 20 is
    // accepted and 21 is not.
    if (jumpRank < 1 || static_cast<int>(lst.size()) < jumpRank) return false;
    ScrollToRank(jumpRank);
    return true;
}

// The replies

void PetPrimpMgr::ParseRefrashMsg(BaseDto& dto) {
    DebugTool::Log("[PetPrimpMgr.ParseRefrashMsg] Sent:{} Recd:{}", JSONObject::ToString(dto.Sent()),
                   JSONObject::ToString(dto.Recd()));
    const JsonTable& recd = dto.Recd();
    if (recd.Has(CharmConst::USER_MLXC_DATA))
        myMaxScore = recd.Table(CharmConst::USER_MLXC_DATA).Int(CharmConst::USER_SCORE);
    // Both ranks are set, so a refresh leaves no difference for a later result to show. A reply
    // without the field keeps the ranks as they were.
    if (recd.Has(CharmConst::USER_RANK)) myRank = myNewRank = recd.Int(CharmConst::USER_RANK);

    const JsonTable data = recd.Table(CharmConst::DATA);
    currEventId = data.Int(CharmConst::CURR_RANK_IDX);
    if (data.Has(CharmConst::MLXC_MAX_ID)) maxId = data.Int(CharmConst::MLXC_MAX_ID);
    if (data.Has(CharmConst::DATA_JSON)) {
        // Records are keyed by user id, so a player who appears again on a later page replaces the
        // earlier record instead of taking a second row.
        for (const auto& [userId, record] : data.Table(CharmConst::DATA_JSON).Entries())
            userRankDataDic[CommonUtils::ParseInt(userId)] = record.As<JsonTable>();
        SortAndUpdateData();
    } else {
        DebugTool::Log("魅力秀场没有最新的排行榜信息！");
        isNeedUpdate = false;
    }
    if (data.Has(CharmConst::CFG_DATA_JSON)) {
        const JsonTable theme = data.Table(CharmConst::CFG_DATA_JSON);
        // The text is looked up once, as the reply arrives, so SetCfgXml must have run before. An
        // id that it did not bring leaves the theme text empty, while season, colour and style
        // still come from the reply.
        const auto text = cfgMainThemeDic.find(theme.Int("id"));
        mainTheme = text == cfgMainThemeDic.end() ? std::string() : text->second;
        mainSeaon = static_cast<ClothesSeason>(theme.Int(CharmConst::MAIN_SEASON));
        colorTone = theme.Int(CharmConst::MAIN_COLOR);
        mainStyle = static_cast<ClothesStyle>(theme.Int(CharmConst::MAIN_STYLE));
    }
}

void PetPrimpMgr::ParseScoreMsg(BaseDto& dto) {
    DebugTool::Log("[PetPrimpMgr.ParseScoreMsg] Sent:{} Recd:{}", JSONObject::ToString(dto.Sent()),
                   JSONObject::ToString(dto.Recd()));
    const JsonTable& recd = dto.Recd();
    const int oldRank = myRank, oldMaxScore = myMaxScore;
    const auto row = New<CharmWrapItemData>();
    // Only myNewRank changes here; AdvanceShow moves it into myRank when the result is due.
    if (recd.Has(CharmConst::USER_RANK)) row->id = myNewRank = recd.Int(CharmConst::USER_RANK);

    Facts::Tell(ShowTimeMarked{myNewRank});

    if (recd.Has(CharmConst::DATA)) {
        const JsonTable mine = recd.Table(CharmConst::DATA);
        ReadRecord(mine, *row);
        myMaxScore = mine.Int(CharmConst::USER_SCORE);
        // Stored as well as placed in the list, so that the next SortAndUpdateData does not fall
        // back to the player's older record.
        userRankDataDic[row->userData->userId] = mine;
    }

    // Until the next refresh rebuilds it, the loaded list takes the player's row where it now stands. A rank of 0
    // is none known: it stands past the loaded rows like any rank beyond them.
    const int loaded = static_cast<int>(lst.size());
    // One place past the loaded rows is allowed, since the row can be appended there without a
    // gap: with 20 rows, rank 21 is placed and rank 22 is left out.
    if (myNewRank < 1 || myNewRank > loaded + 1) return;
    if (myNewRank != oldRank) PlaceMyRow(row, oldRank);
    // The size is read again because PlaceMyRow may have added a row.
    if (myMaxScore != oldMaxScore && myNewRank <= static_cast<int>(lst.size())) lst[myNewRank - 1]->points = myMaxScore;
    isNeedRefrashList = true;
}

// Moves the row and corrects the ranks of those it passes. From rank 4 to 2 among five rows, the
// row leaves index 3 and enters at index 1, and the rows now at indexes 2 and 3 go from ranks 2
// and 3 to 3 and 4.
void PetPrimpMgr::PlaceMyRow(const Ptr<CharmWrapItemData>& row, int oldRank) {
    const bool hadRow = oldRank >= 1 && oldRank <= static_cast<int>(lst.size());
    if (hadRow) lst.erase(lst.begin() + (oldRank - 1));
    // Taking out the old row shortens the list, so a new rank just past the loaded rows would
    // otherwise insert beyond the end.
    const int at = std::min(myNewRank - 1, static_cast<int>(lst.size()));
    lst.insert(lst.begin() + at, row);
    const auto shift = [&](int first, int last, int by) {
        for (int i = first; i <= last && i < static_cast<int>(lst.size()); ++i) lst[i]->id += by;
    };
    if (!hadRow)
        shift(at + 1, static_cast<int>(lst.size()) - 1, 1);
    else if (myNewRank < oldRank)
        shift(at + 1, oldRank - 1, 1);  // the rows passed move down a place
    else
        shift(oldRank - 1, at - 1, -1);  // the rows passed move up a place
}

void PetPrimpMgr::ReadRecord(const JsonTable& record, CharmWrapItemData& row) {
    UserData& user = *row.userData;
    // Read before the dog, which is given its owner's id from this field below.
    user.userId = record.Int(CharmConst::USER_ID);
    user.m_NickName = record.Base64Text("nick_name");
    user.nPlate = record.Int("plate");
    row.points = record.Int(CharmConst::USER_SCORE);
    row.updateTime = record.Text("gmt_modified");
    if (const std::string clothes = record.Text(CharmConst::CLOTH_INFO); !clothes.empty())
        row.clothes = CommonUtils::Split(clothes, '_');

    const JsonTable pet = record.Table("pets_data");
    // A record without a dog leaves the row's blank PetData in place, so petData is not null.
    if (pet.IsEmpty()) return;
    PetData& dog = *row.petData;
    dog.SetUserId(user.strUserId());  // so that its model is named for its owner too
    dog.SetPetType(pet.Int("type"));
    dog.m_NickName = pet.Base64Text("pets_name");
    dog.m_nPetId = pet.Int(CharmConst::PETS_ID);
    const JsonTable inner = pet.Table("pets_data_json");
    dog.SetFbxScaleStage(inner.Int("fbx_scale"));
    const JsonTable skin = inner.Table("skin");
    dog.skinBase = skin.Text("base");
    dog.skinBlend = skin.Text("blend");
    dog.alpha = skin.Int("alpha");
    dog.mask = skin.Text("mask");
    dog.sign = skin.Text("sign");
    dog.particle = skin.Text("particle");
    dog.particleColor = skin.Text("particle_color");
    dog.footPrintColor = skin.Text("foot_color");
}

// Equal points share the rank of the group's first place, and the next group skips the places
// used: 900, 800, 800 and 700 points get ranks 1, 2, 2 and 4. Every row is built anew, so a row
// pointer kept from before no longer belongs to the list.
void PetPrimpMgr::SortAndUpdateData() {
    // The rows of each score, first seen first, and the scores from the highest.
    std::map<int, RankList, std::greater<>> byScore;
    for (const auto& [userId, record] : userRankDataDic) {
        const auto row = New<CharmWrapItemData>();
        ReadRecord(record, *row);
        byScore[row->points].push_back(row);
    }
    lst.clear();
    for (auto& [score, rows] : byScore) {
        // Of a tie, the first seen goes to the end of the group before the group is ordered by time.
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
        // Taken before the group is added, so that all its rows get the same number.
        const int rank = static_cast<int>(lst.size()) + 1;
        for (const Ptr<CharmWrapItemData>& row : rows.size() > 1 ? SortData(rows) : rows) {
            row->id = rank;
            lst.push_back(row);
        }
    }
}

PetPrimpMgr::RankList PetPrimpMgr::SortData(const RankList& list) {
    RankList sorted;
    for (const Ptr<CharmWrapItemData>& row : list) {
        const DateTime time = CommonUtils::DateParse(row->updateTime);
        // The new row goes before the first placed row with a later time, or to the end if there
        // is none. A row of equal time therefore lands behind those already placed, and equal
        // times keep the order in which they came in.
        const auto later = std::ranges::find_if(
            sorted, [&](const auto& placed) { return CommonUtils::DateParse(placed->updateTime) > time; });
        sorted.insert(later, row);
    }
    return sorted;
}

void PetPrimpMgr::SetCfgXml(std::string_view xml) {
    // An empty text keeps the themes already loaded; any other text replaces them all.
    if (xml.empty()) return;
    cfgMainThemeDic.clear();
    for (const XmlRow& node : XmlRows(xml)) cfgMainThemeDic[node.Int("id")] = node.Text(CharmConst::MAIN_THEME);
}

}  // namespace tamsel
