// What the client knows of the charm show: the week's theme, the player's best score and rank, and the part of the
// ranking loaded so far, merged page by page into one ordered list. It also scores outfits, for the show and for the
// magical mirror. It knows no window and no stage: it reaches them through its hooks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "beauty/charm/CharmConst.h"
#include "beauty/charm/CharmData.h"
#include "beauty/charm/CharmShow.h"
#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "world/items/StdItem.h"

namespace tamsel {

class BagItem;

class PetPrimpMgr : public Manager<PetPrimpMgr> {
public:
    using Outfit = std::vector<Ptr<BagItem>>;
    using RankList = std::vector<Ptr<CharmWrapItemData>>;

    // What the window and the stage answer

    /// Asks the server for the ranking from `rank` rows on (command 1).
    static inline Hook<void(int rank)> SendRefresh;
    /// Reports a play's final score, the worn item ids joined by "_" and the dog (command 2).
    static inline Hook<void(int score, const std::string& clothes, const Ptr<PetData>& pet)> SendScore;
    /// Scrolls the full ranking so that the row of `rank` comes first.
    static inline Hook<void(int rank)> ScrollToRank;

    // The outfit score

    /// The score text of an outfit, or "" without a list. The charm show (`SHOWTIME`) matches the week's theme; the
    /// magical mirror (`MAGICALCHEST`) passes its season and style as `objs[0]` and `objs[1]`, and gets "" with
    /// fewer. Any other kind scores no match. `dog` plays no part.
    std::string GetPrimpTotalScores(const Ptr<PetData>& dog, const Outfit* info,
                                    DressingCompetitionType competitionType, const std::vector<int>& objs = {}) const;

    /// 5 points a quality point.
    static int GetQualityScore(const Outfit& clothes);
    /// 2500 when nothing is matched or clashes; more for each item that suits the season or style, less for each
    /// one that does not.
    static float GetMatchScore(const Outfit& clothes, ClothesSeason season, ClothesStyle style);
    /// The mean of the items' points for how few copies exist, × 50; 0 without items.
    static float GetRarityScores(const Outfit& clothes);
    /// The points of an item of which `n` copies exist; none for 0 or less.
    static float RarityPoints(int n);

    static int GetMatchedSeasonNum(const Outfit& clothes, ClothesSeason season);
    static int GetUnmatchedSeasonNum(const Outfit& clothes, ClothesSeason season);
    static int GetMatchedStyleNum(const Outfit& clothes, ClothesStyle style);
    static int GetUnmatchedStyleNum(const Outfit& clothes, ClothesStyle style);

    // The show

    /// The stage has opened: the ranking starts empty and its first page is asked for.
    void EnterScene();
    /// The player's dogs that may go on stage, and the one that goes first (CharmShow::SetDogs).
    void ChooseDogs(const std::vector<Ptr<PetData>>& dogs, const Ptr<PetData>& first);
    /// The stage has closed, and the show with it.
    void LeaveScene() { show.Reset(); }
    void SendRefrashMsg(int rank) { SendRefresh(rank); }
    void SendGetScoreMsg(int finalScore, const std::string& cloth, const Ptr<PetData>& currentPet) {
        SendScore(finalScore, cloth, currentPet);
    }
    /// Asks for the ranking after the `rank` rows held, with the theme and the player's standing; `shown` hears it.
    void GetRefrashData(int rank, ParamDtoDelegate shown);
    /// Whether the player holds the bones of a play; asked of a free play too.
    bool CanPayPlay() const;
    /// Why a play cannot start: too few bones, or a dog that wears nothing.
    enum class PlayVerdict { Go, NoBone, NotDressed };
    PlayVerdict CheckPlay(bool dressed) const;
    /// Sends a play's score. The bones of a play that is not the day's free one leave with it and come back unless
    /// it counts; a success spends the day's free play of a VIP player, if the play was one.
    void SendGetScoreData(int score, const std::string& cloth, const Ptr<PetData>& currentPet, ParamDtoDelegate shown);
    /// Scrolls to `jumpRank` when that many rows are loaded; whether it did.
    bool JumpToRank(int jumpRank);
    void RecoverMyPet() { show.ShowOwnDog(); }
    /// Scores the dog as it wears `outfit` (the item ids joined by "_" in `clothes`), starts the play and reports
    /// it; 0, and no play, for an outfit that does not score.
    int StartShow(const Ptr<PetData>& dog, const Outfit& outfit, const std::string& clothes);
    /// The play's clock: when its result falls due, the result is handed out with the rank of the latest score reply,
    /// which becomes the player's rank, and its score is told.
    void AdvanceShow(float dt);
    /// The full ranking has opened: reaching its end asks for more again.
    void RankingOpened() { isNeedUpdate = true; }
    /// Whether a score reply has changed the loaded list since it was last shown; it is shown now.
    bool TakeRefrashList() { return std::exchange(isNeedRefrashList, false); }

    // The replies, on their thread

    void ParseRefrashMsg(BaseDto& dto);
    void ParseScoreMsg(BaseDto& dto);
    /// Rebuilds `lst` from every record received since the show was entered.
    void SortAndUpdateData();
    /// One group of equal points, earlier times first; of equal times, the later in the group first.
    static RankList SortData(const RankList& list);
    /// A ranking record as the server sends it.
    static void ReadRecord(const JsonTable& record, CharmWrapItemData& row);

    /// "xml/lan/<lang>/cfg_mlxc": theme id → theme text; a later id replaces an earlier one.
    static void SetCfgXml(std::string_view xml);
    static inline std::map<int, std::string> cfgMainThemeDic;

    /// The show on the stage.
    CharmShow show;

    RankList lst;
    OrderedMap<int, JsonTable> userRankDataDic;
    ClothesSeason mainSeaon = ClothesSeason::AllMatch;
    int colorTone = 0;
    ClothesStyle mainStyle = ClothesStyle::AllMatch;
    std::string mainTheme;
    int maxId = 0;
    int myMaxScore = 0;
    int currEventId = 0;
    /// As last confirmed by a result shown; 0 for none.
    int myRank = 0;
    int myNewRank = 0;
    /// A score reply has changed `lst`, which the window must show again.
    bool isNeedRefrashList = false;
    /// Reaching the end of the full ranking asks for the next page. The window sets it when the full ranking opens,
    /// a refresh that brings no records clears it.
    bool isNeedUpdate = true;
    int needBone = CharmConst::NEED_BONE;

private:
    /// Moves the player's row of a score reply to its new rank in the loaded list.
    void PlaceMyRow(const Ptr<CharmWrapItemData>& row, int oldRank);

    /// The score on its way was of a free play.
    bool freePlayOnItsWay = false;
};

}  // namespace tamsel
