// A dog's face in the profile's list, or the plus at its end that leads to another dog.
#pragma once

#include "ui/TsUIWrapContent.h"

namespace tamsel {

class PetData;

struct PetIconData final : TsWrapItemData {
    explicit PetIconData(Ptr<PetData> pet) : data(std::move(pet)) {}

    Ptr<PetData> data;  ///< Null for the plus.
};

class PetIconItem final : public TsWrapItemAttr {
public:
    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;

private:
    void OnClickAdd();

    Ref<Sprite> sprIcon;
    Ref<Node> portrait, addPlus;
};

}  // namespace tamsel
