/*
 * Windows are kept by class name in one record, through which they are opened, found and closed.
 * Opening shows a recorded window again, or else makes one from its template under the layer's
 * node, records it, and has a routine wait for its start before the opened call. Removing forgets
 * the record, destroys the node and then runs the close call; removal by type or by layer also
 * unloads unused assets a moment later. The state hangs on one instance, which Awake sets, so
 * calls before that find nothing.
 */
#include "ui/UIParent.h"

#include <algorithm>

#include "common/DebugTool.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"
#include "ui/PopUps.h"
#include "ui/TipMgr.h"
#include "ui/UIConst.h"

namespace tamsel {
namespace {

constexpr float StartPollSeconds = 0.01f;

// Without a manager a null root is expected and passes in silence; with one, it means a layer that
// has no node, such as None.
Ref<Node> CheckedRoot(UILayerDef layer, bool hasManager) {
    const Ref<Node> root = UIParent::LayerRoot(layer);
    if (!root && hasManager) DebugTool::LogError("invalid layer mask");
    return root;
}

}  // namespace

REGISTER_COMPONENT(UIParent);

void UIParent::Awake() {
    instance = this;
    uiCameraDic = {{UILayerDef::TopLayer, GetNode().Find("LayerTop")},
                   {UILayerDef::MiddleLayer, GetNode().Find("LayerMiddle")},
                   {UILayerDef::BottomLayer, GetNode().Find("LayerBottom")},
                   {UILayerDef::FullScreenLayer, GetNode().Find("LayerFullScreen")}};
    FindDefaultUIInChildren();
}

void UIParent::Update() {
    if (TipMgr::Exists()) TipMgr::i().Update();
    PopUps::Update();
}

void UIParent::FindDefaultUIInChildren() {
    GetNode().ForEachNode(Search::All, [this](Node& node) {
        // typeid of the object gives its derived class, so the key matches the one used for
        // opening. Of two nodes with one class, the later replaces the earlier.
        if (const TsBaseUI* ui = node.GetComponent<TsBaseUI>().Get()) uiRecordDic[TypeName(typeid(*ui))] = node;
    });
}

Ref<Node> UIParent::Open(const std::string& key, UILayerDef layer, Calls calls) {
    const Ref<Node> root = CheckedRoot(layer, bool(instance));
    if (!root) return {};
    if (const Ref<Node> open = Recorded(key)) {
        // A window still waiting in PopUps stays hidden. The loaded and closed calls are dropped
        // here, since this call made nothing.
        open->SetActive(!PopUps::IsWaiting(*open));
        if (calls.opened) calls.opened();
        return open;
    }

    const std::string path = UIConst::GetUIPath(key);
    const Ptr<Template> layout = Resources::Find<Template>(path);
    const Ref<Node> window = layout ? layout->Instantiate(root) : nullptr;
    if (!window) {
        DebugTool::LogError("[UIParent.LoadSceneObjectCallBack] obj == null");
        return {};
    }
    if (!Adopt(key, layer, *window)) return {};
    // Written even when empty, so that a call left by an earlier window of this name, gone without
    // Remove, can't run for the new one.
    instance->uiCloseCallDic[key] = std::move(calls.closed);
    if (calls.opened)
        instance->StartRoutine(instance->YieldCallOpenFunc(window->GetComponent<TsBaseUI>(), std::move(calls.opened)));
    if (calls.loaded) calls.loaded(path, key, window);
    return window;
}

Ref<Node> UIParent::Adopt(const std::string& key, UILayerDef layer, Node& window) {
    const Ref<Node> root = CheckedRoot(layer, bool(instance));
    if (!root) return {};
    instance->uiRecordDic[key] = window;
    window.SetName(key);
    if (window.Parent() != root) window.SetParent(root, Keep::LocalPose);
    window.SetLocalPosition(Vec3(0));
    window.SetLocalScale(Vec3(1));
    return window;
}

// The call is taken by value, since the routine outlives the caller's argument. It waits before
// the first look, so the call can't run within Open, and it ends without the call if the window
// goes first.
Routine UIParent::YieldCallOpenFunc(Ref<TsBaseUI> ui, OpenCallBack call) {
    do {
        co_await Seconds(StartPollSeconds);
        if (!ui || ui->GetNode().IsDoomed()) co_return;
    } while (!ui->IsStarted);
    call();
}

void UIParent::RemoveUI(const TsBaseUI& ui) {
    Remove(TypeName(typeid(ui)));
}

bool UIParent::Remove(const std::string& key) {
    const Ref<Node> window = Recorded(key);
    if (!window) return false;
    // Erased before the close call, for that call may open the window again, and erasing
    // afterwards would drop the new record.
    instance->uiRecordDic.erase(key);
    window->Destroy();
    // Taken out first, because it may open the window again with another one.
    if (const CloseCallBack closed = std::exchange(instance->uiCloseCallDic[key], {})) closed();
    return true;
}

void UIParent::RemoveAndUnload(const std::string& key) {
    if (!instance) return;
    DebugTool::LogError("=========================移除UI{}", key);
    if (Remove(key))
        UnloadAssetsSoon();
    else
        DebugTool::LogError("=========================不存在要移除UI{}", key);
}

void UIParent::UnloadAssetsSoon() {
    // The window holds on to its pictures until the frame's end.
    if (instance) instance->Invoke(StartPollSeconds, [] { Resources::UnloadUnused(); });
}

void UIParent::RemoveLayer(UILayerDef layer) {
    const Ref<Node> root = LayerRoot(layer);
    if (!root) return;
    bool removed = false;
    for (const Ref<TsBaseUI>& ui : root->GetComponentsInChildren<TsBaseUI>()) {
        const TsBaseUI* part = ui.Get();
        if (!part) continue;
        const std::string key = TypeName(typeid(*part));
        if (key == UIConst::LVL_MAIN_UI || key == UIConst::LVL_MENU_UI)
            Show(key, false);
        else
            removed |= Remove(key);
    }
    // What the windows alone held goes with them, as it does when one is closed by itself.
    if (removed) UnloadAssetsSoon();
}

bool UIParent::Show(const std::string& key, bool on) {
    const Ref<Node> window = Recorded(key);
    SetActive(window, on);
    return bool(window);
}

void UIParent::HideLayer(UILayerDef layer) {
    SetActive(LayerRoot(layer), false);
}

void UIParent::RevealLayer(UILayerDef layer) {
    SetActive(LayerRoot(layer), true);
}

// A destroyed node lives on until the frame's end; counting it as absent lets Open make a new
// window in the same frame.
Ref<Node> UIParent::Recorded(const std::string& key) {
    if (!instance) return {};
    const auto record = instance->uiRecordDic.find(key);
    if (record == instance->uiRecordDic.end() || !record->second || record->second->IsDoomed()) return {};
    return record->second;
}

Ref<Node> UIParent::GetUIObject(const std::string& uiName) {
    if (!instance || uiName.empty()) return {};
    if (const Ref<Node> window = Recorded(uiName)) return window;

    Node& root = instance->GetNode();
    if (root.Name() == uiName) return instance->uiRecordDic[uiName] = root;
    // What is found is recorded, so from then on it can be hidden or removed by name too.
    for (const auto& child : root.ChildSpan())
        if (child->Name() == uiName && !child->IsDoomed()) return instance->uiRecordDic[uiName] = *child;
    return {};
}

Ref<Node> UIParent::WindowOf(Node& node) {
    if (!instance) return nullptr;
    const auto isLayer = [](const Ref<Node>& parent) {
        return parent &&
               std::ranges::any_of(instance->uiCameraDic, [&](const auto& root) { return root.second == parent; });
    };
    // With a layer, a window, a panel and a button nested in that order, the climb from the button
    // stops at the window, whose parent is the layer. From a layer's own node it runs past the top
    // and gives null.
    Ref<Node> at = node;
    while (at && !isLayer(at->Parent())) at = at->Parent();
    return at;
}

bool UIParent::HasChild(UILayerDef layer) {
    const Ref<Node> root = LayerRoot(layer);
    return !instance || (root && root->ChildCount() > 0);
}

Ref<Camera> UIParent::GetUICamera(UILayerDef layer) {
    return PartOf<Camera>(LayerRoot(layer));
}

Ref<Node> UIParent::LayerRoot(UILayerDef layer) {
    // The lookup by at would throw for a layer without an entry, so contains is asked first.
    return instance && instance->uiCameraDic.contains(layer) ? instance->uiCameraDic.at(layer) : nullptr;
}

}  // namespace tamsel
