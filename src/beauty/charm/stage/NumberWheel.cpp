#include "beauty/charm/stage/NumberWheel.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/widgets/ScrollView.h"

namespace tamsel {

REGISTER_COMPONENT(NumberWheel);

void NumberWheel::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, cellHeight);
    BIND_FIELDS(bind, strip);
}

void NumberWheel::SetFloat(float value) {
    floatV = value;
    const float turn = value - std::floor(value);
    if (strip) strip->SetOffset(turn * 10 * cellHeight);
}

int NumberWheel::Digit() const {
    const float turn = floatV - std::floor(floatV);
    const int cell = static_cast<int>(std::lround(turn * 10)) % 10;
    return StripDigits[cell];
}

}  // namespace tamsel
