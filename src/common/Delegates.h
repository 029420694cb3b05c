// The shapes of call-back that the whole client passes around. Make one with `Callback(...)` or a lambda.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Ptr.h"

namespace engine {
struct FingerEvent;
}

namespace tamsel {

class DownLoadData;

using VoidVoidDelegate = std::function<void()>;
using VoidIntDelegate = std::function<void(int)>;
using VoidBoolDelegate = std::function<void(bool)>;
using VoidFloatDelegate = std::function<void(float)>;
using SimpleCall = std::function<void(const std::any&)>;

/// A download, or the loading of a resource, has ended.
using DownLoadCallBack = std::function<void(const engine::Ptr<DownLoadData>&)>;

/// A resource has been loaded, or is null. What else the caller needs, its lambda captures.
template <class Resource>
using ResCallback = std::function<void(const std::string& path, const std::string& name, const Resource& loaded)>;

/// A finger was lifted after a touch that began on a widget.
using UIStopFingerEventDelegate = std::function<void(const engine::FingerEvent&)>;

}  // namespace tamsel
