// The relations of the player's dogs with other players' dogs as the server last sent them, the interaction table,
// and the levels, names and icons that the value and the state of a relation give.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/BaseDto.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "lang/LocalLang.h"
#include "relations/InterConst.h"
#include "relations/InterData.h"

namespace tamsel {

class BagItem;
class JsonTable;
using BagItems = std::vector<Ptr<BagItem>>;

/// Why an action of the interaction menu was not sent; anything but `Go` sent nothing, and the window says why.
enum class InterVerdict { Go, LevelLow, PowerLack };

/// Why the pair may not start the mating game now; anything but `Go` opens nothing, and the window says why.
enum class MatingVerdict { Go, SameSex, NotLovers, DayFull, Resting };

/// How a round of the mating game ended, as its result is sent.
struct MatingResult {
    bool won = false;
    /// The rate the player tapped up beyond the start and the pills, sent only for a win.
    int addedRate = 0;
    /// The rune slots, empty ones null: each rune is taken ahead as one unit. The special one is used by the reply
    /// of a win.
    BagItems slots;
    Ptr<BagItem> special;
};

/// Lives until the logout drops it; nothing of it is written to the device.
class InterMgr : public Manager<InterMgr> {
public:
    /// The lower bounds of the eight relation indexes; the first counts for the progress bar only.
    static constexpr std::array<int, 8> InterLevels = {-40, -15, 0, 15, 100, 250, 450, 750};
    static constexpr int NORMAL_LEVEL_INDEX = 2;
    /// The names of the indexes for a pair of one sex and for a pair of two.
    static const std::array<TextKey, 8> SameInterLevelName, DifferentInterLevelName;

    /// Reads xml/cfg_inter; an empty text leaves the table as it is.
    void SetXml(std::string_view xml);
    /// The rows of a menu group by slot, or null.
    const std::map<int, InterXmlData>* GetXmlDataDic(int type) const;

    InterRecord& GetRecord() { return record; }
    /// Made, for my dog and my user id, when absent.
    InterRecordOnePet& GetInterRecordOnePet(int petId);
    /// The pair's record; one the cache lacks is made (value 0, state 0, baby 1, unknown to the server) and kept.
    Ptr<InterData> GetInterData(int petId, int tPetId);
    /// The same without making one: null when the cache lacks the pair.
    Ptr<InterData> FindInterData(int petId, int tPetId) const;

    static int GetRelationIndexByVal(int val);
    /// By value, state and sexes: what every level, name, icon and menu check uses.
    static int GetRealRelationIndex(const InterData& data);
    InterLevel GetInterLevel(int petId, int tPetId);
    /// Empty for a row that is no relation, or a negative index.
    static std::string GetInterLevelName(const Ptr<TsWrapItemData>& data);
    static std::string GetRelationIconSpriteName(const Ptr<TsWrapItemData>& data, const Ptr<PetData>& petData);
    static std::string RelationIconSpriteName(int realIndex, bool sameSex);
    /// The name of an index for a pair of two sexes; empty outside 0 to 7.
    static std::string DifferentInterLevelNameOf(int index);
    /// The name of an index by the pair's sexes.
    static std::string LevelNameOf(int index, bool sameSex);

    /// The power that a New Year greeting needs, and the bones of one pill of the mating game.
    static constexpr int GreetingPower = 4, PillBones = 5;

    // Requests. `shown` is the window's and hears the reply; it is dropped with the window that bound it.

    /// Fetches `petId`'s relations, or answers at once from the cache while it is valid.
    void AskRelations(int petId, ParamDtoDelegate shown = {});
    /// Whether `row` may be played on `pair`: the relation's level first, then the player's power.
    static InterVerdict CheckAction(const InterData& pair, const InterXmlData& row);
    /// Plays `row` on `pair`: checks it, counts the intimate group's task, takes its power ahead and sends the change
    /// that the row draws. Gives the value the pair is to have, or nothing when the check refused.
    std::optional<int> Interact(const Ptr<InterData>& pair, const InterXmlData& row, ParamDtoDelegate shown = {});
    /// Ends the pair's relation; the reply drops it from the records.
    void Remove(const Ptr<InterData>& pair, ParamDtoDelegate shown = {});
    /// Asks the other owner for puppies, `babyState` saying who chooses first. The pair shows the request at once; a
    /// refusal or no answer puts back what it had.
    void AskBaby(const Ptr<InterData>& pair, int babyState);
    /// Asks every owner of a dog that the player's dogs love for puppies; the reply tells the player it went.
    void AskBabiesOfAll();
    /// Agrees to or refuses the request for puppies that `otherPetId`'s owner made of `petId`.
    void AnswerBirth(int babyState, int otherPetId, int petId, bool agree);
    /// Agrees to or refuses the next stage that a received gift asks for; a gift that asks for none sends nothing.
    void AnswerRequest(int giftId, int giftState, bool agree);
    /// Sends the gift `itemId` with `words`, which asks the other dog for the pair's next stage; `price` is taken
    /// ahead and settled by the reply.
    void SendGiftForAdvance(const Ptr<InterData>& pair, const std::string& itemId, const std::string& words,
                            const Ptr<Prepaid>& price, ParamDtoDelegate shown = {});
    /// Fetches the record of another player, such as the other dog's owner.
    void AskOwner(int userId, ParamDtoDelegate shown = {});
    /// Whether the player has the power that a greeting takes.
    static bool CanGreet();
    /// Sends a New Year greeting from `petKey`'s dog, which the player has agreed to after `CanGreet`. `landed` hears
    /// the reply even after the window has closed.
    void Greet(const std::string& petKey, ParamDtoDelegate landed);
    /// Whether the pair may start the mating game: two sexes, lovers, a mating left today and the rest after the
    /// last one over. The day's count starts again on a new day.
    MatingVerdict CheckMating(InterData& pair);
    /// The whole minutes of rest left since the pair's last mating.
    static int MatingRestLeft(const InterData& pair);
    /// Sends the result of a round of the mating game of `power`: the day's matings count it, and its power and
    /// runes are taken ahead. False, and nothing sent or counted, without the power.
    bool SendMatingResult(const Ptr<InterData>& pair, int power, const MatingResult& result,
                          ParamDtoDelegate shown = {});
    /// Buys a pill that raises the pair's rate, its bones taken ahead. False, and nothing sent, without the bones.
    bool BuyPill(const Ptr<InterData>& pair, ParamDtoDelegate shown = {});

    /// An interaction's reply brought the activity's state along; the activities answer.
    static inline Hook<void(const BaseDto&)> ActivityDataCame;
    /// The poll has brought relations, which may have changed while a window shows them.
    static inline Event<> PolledRelationsCame;

    // Replies. All of them merge into the records in place.

    /// The reply of a fetch, or the poll's relations with `allData` false. It counts as a refresh either way.
    void ParseGet(const BaseDto& dto, bool allData);
    /// Only when the poll carries relations.
    void ParseGetFromPingPong(const BaseDto& dto);
    /// The one dog's table of an update reply.
    void ParseUpd(const JsonTable& json);
    void ParseAllData(const JsonTable& table, bool clearData);
    Ptr<InterData> ParseSingleInterData(const JsonTable& entry, int petId);

    void Del(int petId, int tPetId);
    /// After a change made here: the cache exists and nothing is written.
    void Save() {}

    /// Whether either dog of the pair has a partner.
    static bool HasPartner(const Ptr<InterData>& data);
    /// The highest real index between my dogs and the visited player's; 0 when none.
    int GetMaxInterLevelBetweenVisit() const;
    /// The relations that one of my dogs holds beyond plain ones.
    int CountRelations(int petId);

    int requestCount = 0;

private:
    std::map<int, std::map<int, InterXmlData>> interXmlDic;
    InterRecord record;
};

}  // namespace tamsel
