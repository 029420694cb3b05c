// The question mark in front of a house: a tap starts one of the server's events.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class QuestionMark final : public Component {
public:
    void OnTap();

    bool isTaped = false;
};

}  // namespace tamsel
