// The coloured paw prints that some pets leave behind.
#pragma once

#include <array>
#include <string_view>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel {

/// One print. It fades in, stays, fades out and removes itself.
class PetFootPrint final : public Component {
public:
    void SetTimeInfo(float sumTime, int color);

private:
    Routine ShowPrint();
    void SetPrintAlpha(float from, float to, float dur);
    void OnTweenUpdate(float alpha);

    float time = 0;
    Color tint{1, 1, 1, 0};
};

/// On a pet's model: puts a print under each paw that is on the floor.
class FootPrintTrail final : public Component {
public:
    /// Does nothing unless `footPrintColor` is one of the pet colours and the player is at home or in the street.
    static void AddTo(Node& pet, std::string_view footPrintColor);

private:
    Routine CreatFootPrint(int color);
    void CreatPetFootPrint(int color);
    Ref<Node> Print(Vec3 position, int color) const;

    std::array<Ref<Node>, 4> footParents;
    std::array<Ref<Node>, 4> foots;  ///< The last print of each paw.
    Vec3 lastPrintPos{0};
};

}  // namespace tamsel
