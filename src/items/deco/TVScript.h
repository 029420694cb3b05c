// The television: a slide show of the photos in the house owner's frames, each change with a transition of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/deco/DecoMotion.h"

namespace tamsel {

class BagItem;

class TVScript final : public Component {
public:
    enum Transition { TYPE_Diagonal = 1, TYPE_Mask, TYPE_Repeat, TYPE_Sphere, TYPE_Scale };
    /// How fast the shader value runs from one picture to the next, per second.
    static constexpr float TransitionSpeed = 0.3f;
    static constexpr float Rest = 10000;

    void Bind(Binder& bind) override;
    /// The shader of a transition.
    static const char* ShaderOf(Transition type);
    /// Whether a shader value shows the main picture, rather than the other one.
    static bool OnMainPicture(float value);

    Ref<Node> tfPic;
    std::vector<Ptr<Texture>> dftTts;
    float randomShowSeconds = 3;

private:
    void Awake() override;
    void Update() override;
    void LoadPhotos();
    void Transit();
    void SwitchTransition();
    Ptr<Texture> NextPicture();
    Ptr<Texture> PictureOf(const Ptr<BagItem>& entry);
    Ptr<Texture> AnotherDefault() const;

    Ptr<Material> mat;
    std::vector<Ptr<BagItem>> photos;
    std::map<std::string, Ptr<Texture>> loaded;
    Ptr<Texture> current;
    int type = 0;
    float goal = Rest, direction = 0;
    double shownAt = 0;
};

}  // namespace tamsel
