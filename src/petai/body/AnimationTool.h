// Helpers of the developer scenes, for models that come without the dog's clips.
#pragma once

#include <string_view>

#include "common/Engine.h"
#include "engine/animation/Animation.h"

namespace tamsel {

namespace AnimationClipConfig {

struct modelST {
    std::string_view ModelName, ModifyName;
    bool bLoop = false;
};

/// The gaits' names in a model's source file, and the names that their clips are given.
inline constexpr modelST modelList[] = {
    {"daotui", "zoulu_daotui", true},
    {"manzou", "zoulu_manzou", true},
    {"pao", "zoulu_pao", true},
    {"zou", "zoulu_zou", true},
};

}  // namespace AnimationClipConfig

namespace AnimationTool {

inline constexpr std::string_view strClipPath = "Fbx/Dog_new/clips/";

/// Gives a model every clip under strClipPath, and a player if it has none. Null without a model.
Ref<Animation> AddAllClip(Ref<Node> model);

}  // namespace AnimationTool
}  // namespace tamsel
