/*
 * Collects the clips of all model data found in one resource folder on a single model's animation.
 */
#include "petai/body/AnimationTool.h"

#include "engine/render/ModelData.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"

namespace tamsel {

Ref<Animation> AnimationTool::AddAllClip(Ref<Node> model) {
    if (!model) return {};
    const Ref<Animation> animation = model->GetOrAddComponent<Animation>();
    // Lookup goes by the name without its extension; a file that yields no model data is skipped.
    for (const std::string& file : Resources::List(strClipPath))
        if (const auto source = Resources::Find<ModelData>(file.substr(0, file.rfind('.'))))
            for (const Ptr<AnimationClip>& clip : source->clips) animation->AddClip(clip);
    return animation;
}

}  // namespace tamsel
