// The relations of the player's dogs with other players' dogs as the server last sent them, the interaction table,
// and the levels, names and icons that the value and the state of a relation give.
#pragma once

#include <array>
#include <map>
#include <string>

#include "common/Hook.h"
#include "common/Manager.h"
#include "lang/LocalLang.h"
#include "relations/InterConst.h"
#include "relations/InterData.h"

namespace tamsel {

class BaseDto;
class JsonTable;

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
