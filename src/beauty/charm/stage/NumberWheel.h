// A number wheel of the charm show's stage: a strip of digits behind a window one digit high. Its "_FloatV" is the
// strip's offset, in tenths of a turn: digit d shows at 1.5 - 0.1 d, and a rolling wheel's value grows with time.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NumberWheel final : public Component {
public:
    static constexpr char FloatV[] = "_FloatV";
    /// The strip from its top: a turn of ten digits and the first one again, so that the turn closes.
    static constexpr int StripDigits[] = {5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5};

    void Bind(Binder& bind) override;

    float GetFloat() const { return floatV; }
    void SetFloat(float value);
    /// The digit that shows, or the one about to show while it rolls.
    int Digit() const;

    Ref<ScrollView> strip;
    /// The height of one digit, in design units.
    float cellHeight = 56;

private:
    void Awake() override { SetFloat(floatV); }

    float floatV = 1.5f;
};

}  // namespace tamsel
