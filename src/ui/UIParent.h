// The window manager: it makes windows from their templates, hangs them on one of four layers, finds and closes them.
#pragma once

#include <any>
#include <map>
#include <string>

#include "common/Delegates.h"
#include "ui/TsBaseUI.h"

namespace engine {
class Camera;
}

namespace tamsel {

/// From front to back they draw as Top, Middle, FullScreen, Bottom.
enum class UILayerDef { None, TopLayer, MiddleLayer, BottomLayer, FullScreenLayer };

using OpenCallBack = std::function<void()>;
using CloseCallBack = std::function<void()>;

/// What an opener leaves for `GetUIParam`.
struct UIParam {
    std::any value;
};

/// It sits on the interface root, Template/UIRoot. While there is none, every call does nothing and gives null or
/// false. A window is known by the name of its class, which also names its template.
class UIParent final : public Component {
public:
    // Opening. A window that is open or hidden is only shown again. A new one has had its Awake when the call returns,
    // and has its Start in the next frame.

    /// `callBack` runs only if the window is new.
    template <class T>
    static Ref<T> AddUIToLayer(UILayerDef layer, const ResCallback<Ref<Node>>& callBack = {}) {
        return PartOf<T>(Open(TypeName<T>(), layer, {.loaded = callBack}));
    }
    template <class T>
    static Ref<T> AddUIToLayer(UILayerDef layer, UIParam param) {
        if (LayerRoot(layer)) instance->openUIParamDic[TypeName<T>()] = std::move(param.value);
        return AddUIToLayer<T>(layer);
    }
    /// `openCall` runs once the window has set `IsStarted`, and at once if it was open already.
    /// `closeCall` runs when the window is removed, but only if this call made it.
    template <class T>
    static Ref<T> AddUIToLayer(UILayerDef layer, OpenCallBack openCall, CloseCallBack closeCall) {
        return PartOf<T>(Open(TypeName<T>(), layer, {.opened = std::move(openCall), .closed = std::move(closeCall)}));
    }
    /// Adopts a window that the caller has made.
    template <class T>
    static Ref<T> AddUIToLayer(UILayerDef layer, Node& window) {
        return PartOf<T>(Adopt(TypeName<T>(), layer, window));
    }

    /// For a caller that knows the class only by its name.
    static void AddUIByName(const std::string& uiName, UILayerDef layer) { Open(uiName, layer, {}); }

    // Closing and hiding. A removed window is forgotten at once and destroyed at the frame's end.

    template <class T>
    static void RemoveUI() {
        RemoveAndUnload(TypeName<T>());
    }
    static void RemoveUI(const TsBaseUI& ui);
    /// Removes the windows of a layer that are showing, except the head-up display and the menu, which it hides.
    static void RemoveLayer(UILayerDef layer);

    /// False if it is not open.
    template <class T>
    static bool HideUI() {
        return Show(TypeName<T>(), false);
    }
    template <class T>
    static void RevealUI() {
        Show(TypeName<T>(), true);
    }
    static void HideLayer(UILayerDef layer);
    static void RevealLayer(UILayerDef layer);

    // Finding. Hidden windows are found too.

    template <class T>
    static Ref<T> GetUI(const std::string& uiName = TypeName<T>()) {
        return PartOf<T>(GetUIObject(uiName));
    }
    template <class T>
    static Ref<Node> GetUIObject() {
        return GetUIObject(TypeName<T>());
    }
    /// Also finds, and from then on knows, a node of that name directly under the root.
    static Ref<Node> GetUIObject(const std::string& uiName);
    /// The window that a node lies in: the one of its ancestors, or itself, that hangs on a layer. Null off the layers.
    static Ref<Node> WindowOf(Node& node);

    /// What the last opening of `T` with a UIParam gave, if that was a `Value`; it outlasts the window.
    template <class T, class Value>
    static Value GetUIParam() {
        const Value* value = instance ? std::any_cast<Value>(&instance->openUIParamDic[TypeName<T>()]) : nullptr;
        return value ? *value : Value{};
    }

    /// True while there is no manager.
    static bool HasChild(UILayerDef layer);
    static Ref<Camera> GetUICamera(UILayerDef layer);
    /// For what stands on a layer without being a window, such as a bubble over a dog.
    static Ref<Node> LayerRoot(UILayerDef layer);

private:
    struct Calls {
        ResCallback<Ref<Node>> loaded = {};
        OpenCallBack opened = {};
        CloseCallBack closed = {};
    };

    template <class T>
    static Ref<T> PartOf(const Ref<Node>& node) {
        return node ? node->GetComponent<T>() : nullptr;
    }

    static Ref<Node> Open(const std::string& key, UILayerDef layer, Calls calls);
    static Ref<Node> Adopt(const std::string& key, UILayerDef layer, Node& window);
    static bool Remove(const std::string& key);
    static void RemoveAndUnload(const std::string& key);
    static bool Show(const std::string& key, bool on);
    static Ref<Node> Recorded(const std::string& key);
    static void UnloadAssetsSoon();

    void Awake() override;
    void Update() override;
    void FindDefaultUIInChildren();
    Routine YieldCallOpenFunc(Ref<TsBaseUI> ui, OpenCallBack call);

    static inline Ref<UIParent> instance;

    std::map<UILayerDef, Ref<Node>> uiCameraDic;
    std::map<std::string, Ref<Node>> uiRecordDic;
    std::map<std::string, std::any> openUIParamDic;
    std::map<std::string, CloseCallBack> uiCloseCallDic;
};

}  // namespace tamsel
