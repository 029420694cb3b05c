// The machine that the game runs on: its data folder, its stores and what it can tell about itself.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/KeyStore.h"
#include "engine/device/Preferences.h"

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string type;
    std::string operatingSystem;
    int memoryMegabytes = 0;
};

/// Main thread only, except that any thread may read the folders and the reachability.
namespace Device {

/// Where a program keeps its data unless told otherwise: $XDG_DATA_HOME/<program> or ~/.local/share/<program>.
std::filesystem::path DefaultDataFolder(std::string_view program);

/// Makes `folder` the data folder and locks it until Close. Throws a FileError if it cannot be written, and an Error
/// if another process holds it. Until this is called, a scratch folder serves that is deleted by Close or at exit, so
/// that no test can touch a player's data.
void Open(const std::filesystem::path& folder);

/// Lets go of the data folder and forgets everything that was set below.
void Close();

const std::filesystem::path& DataFolder();
/// For files that can be fetched or made again; it lies inside the data folder.
std::filesystem::path CacheFolder();

Preferences& Prefs();
const KeyStore& Keys();

/// 32 hexadecimal digits, drawn once and kept in the data folder.
std::string Id();
/// Stores a given id, for runs that must repeat exactly.
void SetId(std::string_view id);

/// The player's language as "en", "en_US" or "zh_CN": from the environment, unless set.
std::string Language();
void SetLanguage(std::string_view language);

DeviceFacts Facts();

/// A desktop always counts as being on a local network, since its server may be on the same machine; a real outage
/// shows as failed requests. Phones and tests set the others.
Reachability NetworkReachability();
void SetNetworkReachability(Reachability reachability);

/// Whether a text is an http(s) address with a host and without spaces or control characters.
bool IsWebLink(std::string_view link);

/// Shows a web link in the player's browser, with no shell involved. Anything else is refused with a warning.
bool OpenLink(std::string_view link);
/// Takes the browser's place.
void SetLinkOpener(std::function<bool(const std::string& link)> opener);

}  // namespace Device
}  // namespace engine
