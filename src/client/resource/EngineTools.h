// The one road to a resource by its relative path: the cache, then what is built in, then an earlier download, then
// the download server. Also the preferences, and a few helpers for scene objects.
#pragma once

#include <optional>
#include <string>

#include "client/resource/DownLoadData.h"
#include "engine/resource/Resources.h"

namespace engine {
class Picture;
}

/// `T` is std::string, Texture, AudioClip, Material, Template, or Node for a fresh copy of a template: see `Loaded`.
namespace tamsel::EngineTools {

namespace detail {

std::any Cached(const std::string& path);
/// Delivers `found` if it holds something, else fetches the file.
Ptr<DownLoadData> GetRes(const std::string& path, ResType type, std::optional<int> ver, std::any found,
                         DownLoadCallBack loadCall);
void GetWWW(const std::string& address, ResType type, int ver, DownLoadCallBack callback, bool useNetAbsolute);
void LoadAddress(const std::string& address, ResType type, std::function<void(const std::any&)> done);

template <class T>
std::any Find(const std::string& path) {
    if (std::any cached = Cached(path); cached.has_value()) return cached;
    if constexpr (std::same_as<T, std::string>) {
        if (auto text = Resources::FindText(path)) return std::move(*text);
    } else {
        if (auto builtIn = Resources::Find<std::conditional_t<std::same_as<T, Node>, Template, T>>(path))
            return builtIn;
    }
    return {};
}

template <class T>
void GetRes(const std::string& path, const std::string& name, std::optional<int> ver, ResCallback<Loaded<T>> call) {
    if (!call) call = [](auto&&...) {};
    const std::any found = path.empty() ? std::any() : Find<T>(path);
    if (path.empty() || found.has_value()) return call(path, name, ResourceAs<T>(found));
    GetRes(path, InitResType<T>(), ver, {},
           [call](const Ptr<DownLoadData>& data) { call(data->GetNativePath(), "", data->Obj<T>()); });
}

}  // namespace detail

// Resources

/// From the cache or the built-in resources; it never downloads.
template <class T>
Loaded<T> GetResources(const std::string& path, Loaded<T> dftVal = {}) {
    const std::any found = detail::Find<T>(path);
    return found.has_value() ? ResourceAs<T>(found) : dftVal;
}

/// Calls back at once with what is cached or built in, else once it is fetched. An empty path gives a null record.
template <class T>
Ptr<DownLoadData> GetRes(const std::string& path, DownLoadCallBack loadCall) {
    return detail::GetRes(path, InitResType<T>(), std::nullopt, path.empty() ? std::any() : detail::Find<T>(path),
                          std::move(loadCall));
}

/// The same with the resource itself. A call-back that had to wait is given the local file's path and no name.
template <class T>
void GetRes(const std::string& path, const std::string& name, ResCallback<Loaded<T>> call) {
    detail::GetRes<T>(path, name, std::nullopt, std::move(call));
}
template <class T>
void GetRes(const std::string& path, const std::string& name, int ver, ResCallback<Loaded<T>> call) {
    detail::GetRes<T>(path, name, ver, std::move(call));
}

/// A call-back that shows the loaded texture, if the widget is still there.
ResCallback<Ptr<Texture>> TextureCallBack(Ref<Picture> picture);

void SetResouces(const std::string& key, std::any resource);
/// Empties the cache.
void GC();

// Files. These always call back in a later frame.

/// Loads the record's local file, or downloads it if there is none.
void GetWWW(const Ptr<DownLoadData>& data);

/// The same by a path on the download server or, with `useNetAbsolute`, by an http(s) address.
template <class T>
void GetWWW(const std::string& nativeRelativeURL, int ver, DownLoadCallBack callback, bool useNetAbsolute = false) {
    detail::GetWWW(nativeRelativeURL, InitResType<T>(), ver, std::move(callback), useNetAbsolute);
}

/// Reads a file that the player picked, or an http(s) address, and keeps no copy. Never pass it a path from outside.
template <class T>
void GetWWW(const std::string& path, const std::string& name, ResCallback<Loaded<T>> resCallback) {
    detail::LoadAddress(path, InitResType<T>(), [=](const std::any& resource) {
        if (resCallback) resCallback(path, name, ResourceAs<T>(resource));
    });
}

/// Downloads the file even if it is there.
void DownloadFile(const Ptr<DownLoadData>& data);
inline void GetNetWWW(const Ptr<DownLoadData>& data) {
    DownloadFile(data);
}

/// Reads a built-in file as it is, by its path with extension under "StreamingAssets/".
void GetStramingAsset(const std::string& path, DownLoadCallBack callback);

/// For the client's pump: starts at most one download and delivers at most one.
void Update();

// Preferences. An absent key reads as 0 or the empty text, and every change is saved at once.

bool HasPrefs(std::string_view key);
std::string GetPrefsString(std::string_view key);
int GetPrefsInt(std::string_view key);
float GetPrefsFloat(std::string_view key);
void SetPrefsStr(std::string_view key, std::string_view value);
void SetPrefsInt(std::string_view key, int value);
void SetPrefsFloat(std::string_view key, float value);
void DelPrefs(std::string_view key);

// Scene objects

namespace detail {

/// Visits a handle, or all those in a list or a map, however nested.
template <class Target, class Visit>
void ForEachRef(const Target& target, const Visit& visit) {
    if constexpr (requires { target.begin(); }) {
        for (const auto& element : target) ForEachRef(element, visit);
    } else if constexpr (requires { target.second; }) {
        ForEachRef(target.second, visit);
    } else {
        visit(target);
    }
}

}  // namespace detail

inline bool IsActive(const Ref<Node>& node) {
    return node && node->IsActive();
}

/// Each target is a node, a component or a collection of them. Null handles are passed over.
template <class... Targets>
void SetActive(bool on, const Targets&... targets) {
    (detail::ForEachRef(targets, [on](const auto& target) { engine::SetActive(target, on); }), ...);
}
template <class... Targets>
void Destroy(const Targets&... targets) {
    (detail::ForEachRef(targets, [](const auto& target) { engine::Destroy(target); }), ...);
}

/// A copy with the source's name and local pose, beside the source or under `parent`.
inline Ref<Node> Inst(const Node& source) {
    return source.Clone(source.Parent());
}
inline Ref<Node> Inst(const Node& source, Ref<Node> parent) {
    return source.Clone(parent);
}
/// The same at a place in the world.
Ref<Node> Inst(const Node& source, Vec3 position, std::optional<Quat> rotation = {}, Ref<Node> parent = {});

/// Depth first, with the root's own and those of inactive nodes.
template <class T>
std::vector<Ref<T>> FindCompentInChildren(const Node& root) {
    return root.GetComponentsInChildren<T>(Search::All);
}

}  // namespace tamsel::EngineTools
