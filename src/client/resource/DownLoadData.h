// One file that can be downloaded or loaded: where it lies, what it holds, and who waits for it.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/scene/Template.h"

namespace engine {
class AudioClip;
class HttpTransfer;
class Texture;
}  // namespace engine

namespace tamsel {

class BaseDto;

enum class ResType { RES_DFT, RES_XML, RES_IMG, RES_ASSETBUDDLE, RES_AUDIO };
enum class LoadLevel { DOWN_AND_LOAD2MEM, DOWN_ONLY, DOWN_AND_UPD_RES, DOWN_DYNAMIC };

/// What asking for a `T` gives: a text for `std::string`, a fresh copy of a template for `Node`, and a `Ptr<T>` for
/// Template, Texture, AudioClip or Material. A failure gives the empty one.
template <class T>
using Loaded = std::conditional_t<std::same_as<T, std::string>, std::string,
                                  std::conditional_t<std::same_as<T, Node>, Ref<Node>, Ptr<T>>>;

template <class T>
constexpr ResType InitResType() {
    if (std::same_as<T, Texture>) return ResType::RES_IMG;
    if (std::same_as<T, std::string>) return ResType::RES_XML;
    if (std::same_as<T, AudioClip>) return ResType::RES_AUDIO;
    return ResType::RES_ASSETBUDDLE;
}

/// A loaded resource as a `T`; the empty one if it is nothing or something else.
template <class T>
Loaded<T> ResourceAs(const std::any& resource) {
    if constexpr (std::same_as<T, Node>) {
        const Ptr<Template> source = ResourceAs<Template>(resource);
        return source ? source->Instantiate() : nullptr;
    } else {
        const auto* held = std::any_cast<Loaded<T>>(&resource);
        return held ? *held : Loaded<T>();
    }
}

/// Makes a resource of a file's bytes. Throws if they are not of that type.
std::any DecodeResource(ResType type, const std::string& bytes, const std::string& name);

/// Why a file that arrived whole is of no use, or nothing: the server answers a missing one with a JSON "404".
std::string CheckDownload(std::string_view bytes);

/// It is always held by a `Ptr`.
class DownLoadData : public std::enable_shared_from_this<DownLoadData> {
public:
    static constexpr int Attempts = 3;

    explicit DownLoadData(std::string path = {}, int version = 0, ResType type = ResType::RES_DFT,
                          DownLoadCallBack callback = {});

    /// The call-back runs once, when the file is done, whether or not it could be had.
    void AddCallback(DownLoadCallBack callback);
    void Call();

    bool IsDownLoaded() const { return isDone && error.empty(); }
    /// `data->Obj<Texture>()`. Each `Obj<Node>()` is another copy.
    template <class T>
    Loaded<T> Obj() {
        return ResourceAs<T>(Obj());
    }
    /// Decodes the bytes at the first call, and enters the result in the resource cache.
    const std::any& Obj();
    void SetObj(std::any resource) { obj = std::move(resource); }
    /// The file as it came. Like the object, it is let go 3 s after the call-backs.
    const std::string& Content() const { return content; }
    /// From 0 to 1.
    float DownLoadProcess() const;

    /// The local file; empty if the relative path would lead out of the game's folder.
    std::string GetNativePath() const;
    static std::string ParseNativePath(std::string_view relativePath, int version);
    bool HasLocalFile() const;
    std::string GetNetPath() const;
    const std::string& NetRelativeURL() const { return netRelativeURL.empty() ? nativeRelativeURL : netRelativeURL; }
    bool IsAsset() const { return resType == ResType::RES_ASSETBUDDLE; }
    bool OnlyDownNotLoad2Mem() const { return loadLvl == LoadLevel::DOWN_ONLY; }

    // For whoever fetches the file.

    /// From Begin until the call-backs run. Asking for it meanwhile only adds a call-back.
    bool IsUnderWay() const { return underWay; }
    /// Forgets the outcome of the last attempt.
    void Begin();
    /// Takes the outcome of an attempt: the bytes, or why there are none.
    void Finish(std::string bytes, std::string failure);
    /// The bytes have proved unreadable: deletes the local file, so that it is fetched again next time.
    void Discard(const std::string& fault);
    /// Calls back, and then frees the memory: at once for a download-only file, else after a while.
    void Deliver();

    std::string name, plat;         ///< From a resource list.
    std::string nativeRelativeURL;  ///< Under the game's folder; also the key by which the resource is asked for.
    std::string netRelativeURL;     ///< On the download server, if it differs.
    std::string netAbsoluteURL;     ///< Fetched instead if `useNetAbsolute`.
    bool useNetAbsolute = false;
    int ver = 0;  ///< Unless 0, a part of the address and of the file's name.
    ResType resType = ResType::RES_DFT;
    LoadLevel loadLvl = LoadLevel::DOWN_AND_LOAD2MEM;
    int loadCnt = Attempts;
    Ptr<BaseDto> param;  ///< In the events of the resource lists: the request of the start-up step.
    Ptr<HttpTransfer> www;
    std::string error;
    bool isDone = false;

private:
    void ReleaseAsset();
    void GCALL();

    std::vector<DownLoadCallBack> callbackList;
    std::string content;
    std::any obj;
    RoutineHandle disposal;
    bool underWay = false;
};

}  // namespace tamsel
