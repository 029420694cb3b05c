// The shapes that the training window draws for the player to copy, from the dog's head onwards.
#pragma once

#include <string>
#include <vector>

#include "common/Manager.h"
#include "engine/core/Math.h"

namespace tamsel {

class PracticeData;

class GestureRecordMgr : public Manager<GestureRecordMgr> {
public:
    /// Reads txt/gestureRecord.
    void Init();
    /// Loads a table given as text; an unusable one leaves it empty.
    void Load(std::string_view json);
    /// The points after the first, moved so that the first would lie on `headPosition`.
    std::vector<Vec2> GetGesturePosition(const Ptr<PracticeData>& practiceData, Vec2 headPosition) const;

    OrderedMap<std::string, std::vector<Vec2>> position2GestureName;
};

}  // namespace tamsel
