// The default skins of the first eight breeds, and the materials of the skin test scene. What a pet really wears
// comes from its record: see PetFactory.
#pragma once

#include <string>
#include <string_view>

#include "common/Manager.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace tamsel {

class StdSkins {
public:
    /// A JSON text with the skin under "s" and the eyes under "e". An unknown type gives the first breed's.
    static std::string GetStdSkin(int type);
    /// An empty `skin` stands for the type's default.
    void InitSkin(std::string_view skin, int type);

    int petType = 0;
};

class PetSkinMgr final : public Manager<PetSkinMgr>, public StdSkins {};

class PetSkin final : public Component, public StdSkins {
public:
    static Ref<PetSkin> i() { return instance; }

    /// Any name may be empty. `alpha` holds the masks, joined by "_".
    void TestInit(const std::string& mainTex, const std::string& blendTex, const std::string& alpha,
                  const std::string& eyeId);

    Ptr<Material> skinMat, eyeMat;

private:
    void Awake() override { instance = this; }

    static inline Ref<PetSkin> instance;
};

}  // namespace tamsel
