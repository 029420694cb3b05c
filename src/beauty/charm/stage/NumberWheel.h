// A number wheel of the charm show's stage: a face whose picture is a column of the ten digits, of which one shows at
// a time. The face's material has the float "_FloatV", the column's vertical offset: it moves a digit every tenth,
// and goes round, so that digit d shows at 1.5 - 0.1 d and a rolling wheel's value grows with time.
#pragma once

#include "common/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace tamsel {

class NumberWheel final : public Component {
public:
    static constexpr char FloatV[] = "_FloatV";
    /// The digits of the column from its top: at a whole value the top one shows.
    static constexpr int ColumnDigits[] = {5, 4, 3, 2, 1, 0, 9, 8, 7, 6};

    void Bind(Binder& bind) override;

    float GetFloat() const;
    void SetFloat(float value);
    /// The digit that shows, or the one about to show while it rolls.
    int Digit() const;

    /// The face, which has a material of its own.
    Ref<engine::Renderer> face;

private:
    void Awake() override;

    Ptr<engine::Material> material;
};

}  // namespace tamsel
