// Builds a model's parts as nodes under its own: `<Model src="ItemRes/ball"/>`.
#pragma once

#include <string_view>

#include "engine/render/ModelData.h"
#include "engine/scene/Component.h"

namespace engine {

/// The model's clips, if it has any, go to an Animation on the same node, which is added if need be; `clips`
/// names further models to take clips from. A top part named "." is not built: it stands for the Model's own node.
class Model final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Replaces the parts built before. Throws if there is no such resource.
    void Load(std::string_view path);
    void SetData(Ptr<ModelData> newData);
    const Ptr<ModelData>& Data() const { return data; }
    /// Adds the clips of another model, whose bones have the same names.
    void AddClips(const ModelData& source);

private:
    void CopyFrom(const Component& source, const CloneMap& map) override;
    Ref<Node> AddNode(const ModelData::Part& part, Node& parent);
    void RemoveParts();

    Ptr<ModelData> data;
    std::vector<Ref<Node>> roots;
};

/// The box around all active renderers on and under a node, shadows aside, in world space.
Bounds RenderBounds(Node& node);

}  // namespace engine
