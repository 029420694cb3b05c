#include "race/RaceTables.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "common/Xml.h"

namespace tamsel {
namespace {

constexpr int AIGroupLevels = 1, AIGroupWeights = 2;

/// A whole number of a table, or an error of the table.
int StrictInt(const std::string& name, const std::string& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size())
        throw std::runtime_error(fmt::format("race table: {}=\"{}\" is not a whole number", name, value));
    return number;
}

/// The last "id" of a group, or `fallback`.
int GroupId(const XmlRow& group, int fallback) {
    int id = fallback;
    for (const XmlRow::Attribute& attribute : group.Attributes())
        if (attribute.name == "id") id = StrictInt(attribute.name, attribute.value);
    return id;
}

template <class Row>
void AddOnce(std::map<int, Row>& table, const Row& row) {
    if (!table.emplace(row.id, row).second)
        throw std::runtime_error(fmt::format("race table: id {} is given twice", row.id));
}

AIIntelligence ReadLevel(const XmlRow& row) {
    AIIntelligence level;
    for (const XmlRow::Attribute& attribute : row.Attributes()) {
        if (attribute.name == "id") level.id = StrictInt(attribute.name, attribute.value);
        if (attribute.name == "avoid") level.avoidProbality = StrictInt(attribute.name, attribute.value);
        if (attribute.name == "added") level.addedProbality = StrictInt(attribute.name, attribute.value);
    }
    return level;
}

AIDistribution ReadWeights(const XmlRow& row) {
    AIDistribution weights;
    for (const XmlRow::Attribute& attribute : row.Attributes()) {
        if (attribute.name == "id") weights.id = StrictInt(attribute.name, attribute.value);
        if (attribute.name == "ai") weights.ai = attribute.value;
    }
    return weights;
}

RaceAwardItem ReadAward(const XmlRow& row) {
    RaceAwardItem award;
    for (const XmlRow::Attribute& attribute : row.Attributes()) {
        if (attribute.name == "id") award.id = StrictInt(attribute.name, attribute.value);
        if (attribute.name == "gold") award.gold = StrictInt(attribute.name, attribute.value);
        if (attribute.name == "exp") award.exp = StrictInt(attribute.name, attribute.value);
    }
    return award;
}

}  // namespace

// The tables

void RaceTables::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    aiIntelligenceDic.clear();
    aiDistributionDic.clear();
    for (const XmlRow& group : XmlRows(xml)) {
        const int id = GroupId(group, 0);
        for (const XmlRow& row : group.Children()) {
            if (id == AIGroupLevels) AddOnce(aiIntelligenceDic, ReadLevel(row));
            if (id == AIGroupWeights) AddOnce(aiDistributionDic, ReadWeights(row));
        }
    }
}

void RaceTables::SetXmlAward(std::string_view xml) {
    if (xml.empty()) return;
    raceAwardDic.clear();
    for (const XmlRow& group : XmlRows(xml)) {
        std::map<int, RaceAwardItem>& places = raceAwardDic[GroupId(group, 1)];
        for (const XmlRow& row : group.Children()) {
            const RaceAwardItem award = ReadAward(row);
            places[award.id] = award;
        }
    }
}

std::optional<RaceAwardItem> RaceTables::GetRaceAward(int type, int place) {
    const auto kind = raceAwardDic.find(type);
    if (kind == raceAwardDic.end()) return std::nullopt;
    const auto row = kind->second.find(place);
    if (row == kind->second.end()) return std::nullopt;
    return row->second;
}

// The course

int RaceTables::GetItemCount(RaceType type) {
    switch (type) {
        case RaceType::PROMOTIONINTERMEDIATERACE: return intermediateItemNum;
        case RaceType::PROMOTIONADVANCEDRACE: return advancedItemNum;
        case RaceType::PROMOTIONPROFESSIONRACE: return professionItemNum;
        default: return primaryItemNum;
    }
}

int RaceTables::GetItemInterval(RaceType type) {
    switch (type) {
        case RaceType::PROMOTIONINTERMEDIATERACE: return intermediateItemInterval;
        case RaceType::PROMOTIONADVANCEDRACE: return advancedItemInterval;
        case RaceType::PROMOTIONPROFESSIONRACE: return professionItemInterval;
        default: return primaryItemInterval;
    }
}

int RaceTables::GetTrackNumber(RaceType type) {
    switch (type) {
        case RaceType::PROMOTIONINTERMEDIATERACE: return intermediateTarckNumber;
        case RaceType::PROMOTIONADVANCEDRACE: return advancedTarckNumber;
        case RaceType::PROMOTIONPROFESSIONRACE: return professionTarckNumber;
        default: return primaryTarckNumber;
    }
}

float RaceTables::GetTerminalPositionX(RaceType type) {
    return firstTrackPosition.x - static_cast<float>(trackInterval * (GetTrackNumber(type) - 1)) -
           static_cast<float>(terminalIntervalTrack);
}

float RaceTables::Clamp(float rate) {
    return std::clamp(rate, minFSpeed, maxFSpeed);
}

}  // namespace tamsel
