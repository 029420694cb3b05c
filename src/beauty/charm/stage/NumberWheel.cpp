/*
 * Reads and sets a wheel's offset on the face's own material, and works out which digit that
 * offset shows.
 */
#include "beauty/charm/stage/NumberWheel.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(NumberWheel);

void NumberWheel::Bind(Binder& bind) {
    BIND_FIELDS(bind, face);
}

void NumberWheel::Awake() {
    material = face ? face->OwnMaterial() : nullptr;
}

float NumberWheel::GetFloat() const {
    return material ? material->GetFloat(FloatV) : 0;
}

void NumberWheel::SetFloat(float value) {
    if (material) material->SetFloat(FloatV, value);
}

int NumberWheel::Digit() const {
    const float turn = GetFloat() - std::floor(GetFloat());
    // An offset of 1.3 gives index 3, digit 2; 0.97 rounds to 10, which the remainder takes back
    // to 0.
    return ColumnDigits[static_cast<int>(std::lround(turn * 10)) % 10];
}

}  // namespace tamsel
