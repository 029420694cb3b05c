/*
 * Changes a loaded subject word by word, in the order given. Style tells the three kinds of word
 * apart and hands clothes to PutOn and poses to Strike; a bad word, mesh or clip throws, and what
 * earlier words did stays done.
 */
#include "tools/sheet/Styling.h"

#include "engine/animation/Animation.h"
#include "engine/core/Parse.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resource/Resources.h"

namespace sheet {
namespace {

using namespace engine;

void PutOn(Node& subject, const std::string& mesh, const std::string& texture, const std::string& wardrobe) {
    const Ref<Node> rack = Node::Create("Wardrobe");
    rack->AddComponent<Model>()->Load(wardrobe + "/" + mesh);
    // The mesh's node must bear the same name as its model in the wardrobe.
    const Ref<Node> source = rack->FindDescendant(mesh);
    if (!source) throw Error("{} has no mesh \"{}\"", wardrobe, mesh);
    const auto worn = Node::Create(mesh, &subject)->AddComponent<SkinnedMeshRenderer>();
    worn->AdoptMesh(*source->GetComponent<SkinnedMeshRenderer>(), subject);
    worn->OwnMaterial()->SetShader(Shader::Find("LitTwoSided"));
    worn->OwnMaterial()->SetMainTexture(Resources::Load<Texture>(texture));
    // The rack was only needed as a source; left in the scene, it would be drawn as well.
    rack->DestroyNow();
}

void Strike(Node& subject, const std::string& clip, float seconds, int layer) {
    const auto animation = subject.GetComponentInChildren<Animation>();
    AnimationState* state = animation ? animation->State(clip) : nullptr;
    if (!state) throw Error("there is no clip \"{}\"", clip);
    state->layer = layer;
    animation->Play(clip);
    state->time = seconds;
    // Applies the pose at once, so bounds measured next already include it.
    animation->Sample();
}

}  // namespace

void Style(Node& subject, const std::vector<std::string>& words, const std::string& wardrobe) {
    int layer = 0;
    for (const std::string& word : words) {
        const size_t mark = word.find_first_of("=@");
        // Tested first, so a node with "=" or "@" in its name can be hidden too. A node that is
        // not found is passed over.
        if (word.starts_with('-')) {
            if (const Ref<Node> part = subject.FindDescendant(word.substr(1))) part->SetActive(false);
        } else if (mark == word.npos) {
            throw Error("\"{}\" is none of mesh=texture, -node and clip@seconds", word);
        } else if (word[mark] == '=') {
            PutOn(subject, word.substr(0, mark), word.substr(mark + 1), wardrobe);
        } else {
            Strike(subject, word.substr(0, mark), Parsed<float>(word.substr(mark + 1)), layer++);
        }
    }
}

}  // namespace sheet
