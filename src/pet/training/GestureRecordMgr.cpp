/*
 * Reads named gesture paths from a JSON text and lays a command's path out from a given point.
 * Load must run before GetGesturePosition, which finds nothing in an empty table.
 */
#include "pet/training/GestureRecordMgr.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Json.h"
#include "pet/training/SoundResult.h"
#include "world/pet/PracticeData.h"

namespace tamsel {

void GestureRecordMgr::Init() {
    Load(EngineTools::GetResources<std::string>("txt/gestureRecord"));
}

void GestureRecordMgr::Load(std::string_view text) {
    // Emptied first, so a text that fails to decode leaves no old shapes behind, and loading again
    // does not append the points twice.
    position2GestureName = {};
    JsonTable record;
    try {
        record = Json::Decode(text).As<JsonTable>().Table("gesture_record");
    } catch (const std::exception& error) {
        DebugTool::LogError("[GestureRecordMgr.Init] {}", error.what());
    }
    // A decoding error ends here too, with `record` still empty, so it logs both messages.
    if (record.IsEmpty()) return DebugTool::LogError("[GestureRecordMgr.Init] no gesture_record");
    for (const auto& [name, points] : record.Entries()) {
        if (name.empty()) continue;
        std::vector<Vec2>& path = position2GestureName[name];
        if (const JsonList* list = points.If<JsonList>())
            for (const Value& point : *list)
                path.push_back(CommonUtils::ParseVector2(point.If<std::string>() ? point.Text() : ""));
    }
}

std::vector<Vec2> GestureRecordMgr::GetGesturePosition(const Ptr<PracticeData>& practiceData, Vec2 head) const {
    if (!practiceData || !practiceData->cfgData->HasGesture()) return {};
    const std::vector<Vec2>* path = position2GestureName.Find(practiceData->cfgData->gesture_name);
    if (!path || path->empty()) return {};
    std::vector<Vec2> points;
    // With the path (10,10), (30,10), (30,40) and the head at (100,200), the shift is (90,190) and
    // the result (120,200), (120,230). A path of one point gives none.
    for (size_t i = 1; i < path->size(); ++i) points.push_back(head - path->front() + (*path)[i]);
    return points;
}

std::string SoundResult::ToString() const {
    return fmt::format("recognizedWord:{}, avgVolume:{}, recognizedStatus:{}, requestStamp:{}", recognizedWord,
                       avgVolume, recognizedStatus, requestStamp);
}

}  // namespace tamsel
