// The story: its four tables, which story may be played, and its two requests.
#include <algorithm>

#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "engine/core/Log.h"
#include "lang/LocalLang.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/MiniGameProtocol.h"
#include "minigames/TableReading.h"
#include "ui/NoticeUI.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using TableReading::Number;
using TableReading::Numbers;

/// Reads every row of a story table into `table` by id; an id given twice is a table error.
template <class Record, class Read>
void ReadTable(std::string_view xml, std::map<int, Record>& table, Read read) {
    // An empty text keeps the table already read; any other text replaces it whole.
    if (xml.empty()) return;
    table.clear();
    for (const XmlRow& row : XmlRows(xml)) {
        Record record;
        record.id = Number(row, "id");
        read(row, record);
        if (!table.emplace(record.id, std::move(record)).second)
            throw Error("the story table gives the id {} twice", row.Text("id"));
    }
}

// A missing column means false, and of the values present only 1 means true.
bool Flag(const XmlRow& row, std::string_view name) {
    return row.Has(name) && TableReading::Strict(row.Text(name), name) == 1;
}

// An empty cell gives an empty list, for which DrawEntry returns 0.
std::vector<std::string> Texts(const XmlRow& row, std::string_view name) {
    const std::string text = row.Text(name);
    return text.empty() ? std::vector<std::string>{} : CommonUtils::Split(text, ',');
}

template <class Table>
const typename Table::mapped_type* Find(const Table& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void MiniGameMgr::SetStoryXml(std::string_view xml) {
    ReadTable(xml, dicStory, [](const XmlRow& row, MiniStoryItem& story) {
        story.processList = Numbers(row.Text("process"), ',');
        int place = 0;
        for (const std::string& group : Texts(row, "condition")) {
            // Commas part the groups and "_" the choices within one. "3_4,7" gives place 0 the
            // passages 3 and 4 and place 1 the passage 7: the player must have seen 3 or 4, and
            // also 7.
            std::vector<int>& passages = story.conditionDic[place++];
            for (const std::string& passage : CommonUtils::Split(group, '_'))
                passages.push_back(CommonUtils::ParseInt(passage));
        }
        story.canReplay = CommonUtils::ParseInt(row.Text("replay")) == 1;
    });
}

void MiniGameMgr::SetProcessXml(std::string_view xml) {
    ReadTable(xml, dicStoryProcess, [](const XmlRow& row, MiniStoryProcessItem& passage) {
        passage.content = row.Text("content");
        passage.isEnd = Flag(row, "isEnd");
        passage.optionList = Numbers(row.Text("option"), ',');
        passage.awardList = Numbers(row.Text("award"), ',');
    });
}

void MiniGameMgr::SetOptionXml(std::string_view xml) {
    ReadTable(xml, dicStoryOption, [](const XmlRow& row, MiniStoryOptionItem& option) {
        option.content = row.Text("content");
        option.isEnd = Flag(row, "isEnd");
        option.next = Texts(row, "next");
        option.consumeList = Numbers(row.Text("consume"), ',');
        option.awardList = Texts(row, "award");
    });
}

void MiniGameMgr::SetConsumeXml(std::string_view xml) {
    ReadTable(xml, dicStoryConsume, [](const XmlRow& row, MiniStoryConsumeItem& entry) {
        entry.msgContent = row.Text("price");
        entry.content = row.Text("content");
    });
}

// Null for an unknown id, as with the three getters below. The pointer leads into the table and is
// good only until that table is read again.
const MiniStoryItem* MiniGameMgr::GetStoryItem(int id) const {
    return Find(dicStory, id);
}
const MiniStoryProcessItem* MiniGameMgr::GetStoryProcessItem(int id) const {
    return Find(dicStoryProcess, id);
}
const MiniStoryOptionItem* MiniGameMgr::GetStoryOptionItem(int id) const {
    return Find(dicStoryOption, id);
}
const MiniStoryConsumeItem* MiniGameMgr::GetStoryConsumeItem(int id) const {
    return Find(dicStoryConsume, id);
}

// Forgets the path and the story of the current play; the lists of what was played before stay,
// since they decide which stories may come next.
void MiniGameMgr::InitMiniStory() {
    currentProcessList.clear();
    currentGameId = 0;
}

// Draws an id, tests it and drops it if it may not be played, so each id is tried at most once and
// the search ends. 0 means that no story is open to the player.
int MiniGameMgr::GetMiniStoryId() const {
    std::vector<int> candidates;
    // Ids are taken to run from 1 to GetMiniStoryNum(). An id without a row does no harm, as
    // CheckIsValid turns it down.
    for (int id = 1; id <= GetMiniStoryNum(); ++id) candidates.push_back(id);
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + CommonUtils::GetRandomInt(0, static_cast<int>(candidates.size()));
        if (CheckIsValid(*drawn)) return *drawn;
        candidates.erase(drawn);
    }
    return 0;
}

bool MiniGameMgr::CheckIsValid(int storyId) const {
    const MiniStoryItem* story = GetStoryItem(storyId);
    // A story needs a first passage that exists, or there would be nothing to open.
    if (!story || story->processList.empty() || !GetStoryProcessItem(story->processList.front())) return false;
    if (!story->canReplay && Contains(playedGameIdList, storyId)) return false;
    // Every group must be met, each by any one of its passages. A story without conditions passes,
    // because all_of is true for an empty map.
    return std::ranges::all_of(story->conditionDic, [this](const auto& group) {
        return std::ranges::any_of(group.second, [this](int passage) { return Contains(playedProcessList, passage); });
    });
}

// Picks the id from a list of entries: none gives 0, a single entry is the id itself, and several
// are drawn by weight. From "5_30" and "6_70" it draws 5 with weight 30 or 6 with weight 70.
int MiniGameMgr::DrawEntry(const std::vector<std::string>& entries) {
    if (entries.empty()) return 0;
    if (entries.size() == 1) return TableReading::Strict(entries.front(), "a story entry");
    Weights weights;
    for (const std::string& entry : entries) {
        const std::vector<int> idAndWeight = Numbers(entry, '_');
        // A plain id is allowed only when it stands alone; among several entries each must have
        // its weight.
        if (idAndWeight.size() != 2) throw Error("the story entry \"{}\" is no id and weight", entry);
        // If an id appears twice, its first weight counts and the later one is ignored.
        if (!weights.contains(idAndWeight[0])) weights[idAndWeight[0]] = idAndWeight[1];
    }
    // A negative result of the draw becomes 0, the same answer as for an empty list.
    return std::max(RandomHelper::RandomResult(weights), 0);
}

void MiniGameMgr::SendWZYXInitMsg() {
    Debug("the story asks which stories were played");
    const auto dto = GetDto<MiniGameDto>();
    dto->gameId = MiniGameConst::MINIMGAME_ID_6;
    // The draw uses playedGameIdList and playedProcessList, which ParseWZYXInitMsg fills from this
    // same reply, so they must be read before this runs.
    dto->uiCallback = [this](BaseDto& reply) {
        if (reply.cmd != MiniGameConst::CMD_WZYX_INIT) return;
        // Story ids start at 1, so 0 can stand for no story, and the player gets a notice instead
        // of a window.
        if (const int story = GetMiniStoryId()) return OpenStory(story);
        NoticeUI::INote(LocalLang::NOTHING_HAPPENED);
    };
    GetLogic<MiniGameLogic>().SendWZYXInitMsg(dto);
}

void MiniGameMgr::ParseWZYXInitMsg(const JsonTable& recd) {
    // Without the record the lists from the last reply remain in use.
    if (!recd.Has(MiniGameConst::WZYX_RECORD)) return;
    playedGameIdList.clear();
    playedProcessList.clear();
    // Each entry has a story id as its key and its path, joined by "_", as its value. The passages
    // of all stories go into one list, so a path through one story can meet the condition of
    // another.
    for (const auto& [story, path] : recd.Table(MiniGameConst::WZYX_RECORD).Entries()) {
        playedGameIdList.push_back(CommonUtils::ParseInt(story));
        for (const std::string& passage : CommonUtils::Split(path.ToString(), '_'))
            playedProcessList.push_back(CommonUtils::ParseInt(passage));
    }
    Debug("stories played: {}; passages: {}", fmt::join(playedGameIdList, ","), fmt::join(playedProcessList, ","));
}

// Only the parts that the reply carries are taken over: the user, the pets and the bag are each
// updated on their own, and a missing one leaves that data as it is.
void MiniGameMgr::ParseWZYXConsumeMsg(BaseDto& dto) {
    if (dto.RecHasKey("user_data") && dto.resposeJSON) UserMgr::i().ParseUserData(*dto.resposeJSON);
    if (dto.RecHasKey("pets_data")) PetDataMgr::i().ParsePetData(dto.resposeJSON);
    if (dto.RecHasKey("bag_data"))
        BagMgr::i().ParseDataAndAddItem(dto.Recd().Table("bag_data"), UserMgr::i().strMyUserId());
}

}  // namespace tamsel
