#include "common/Debuger.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>

#include "common/DateTime.h"
#include "common/Secrets.h"
#include "engine/core/Log.h"

namespace tamsel {
namespace {

namespace fs = std::filesystem;

constexpr char LogName[] = "Game.tslog";
constexpr char CopyName[] = "Game.tslog1";
constexpr std::uintmax_t SizeLimit = 1 << 20;

std::mutex mutex;
std::ofstream sw;
std::string openedIn;  ///< Where the log was last opened, so that one that could not be is not tried for every line.
Debuger::UploadOffer uploadOffer;

/// Returns whether a copy of a former log was made. The log only helps, so a disk that is full or broken leaves the
/// game without one rather than stopping it.
bool Open(const std::string& direct) {
    const std::string log = direct + LogName;
    std::error_code error;
    fs::create_directories(direct, error);
    const bool existed = fs::is_regular_file(log, error);
    const bool copied = existed && fs::copy_file(log, direct + CopyName, fs::copy_options::overwrite_existing, error);
    const std::uintmax_t size = existed ? fs::file_size(log, error) : 0;
    sw.open(log, existed && !error && size < SizeLimit ? std::ios::app : std::ios::trunc);
    return copied;
}

std::string_view Tag(LogType type) {
    return type == LogType::Warning ? ": [Warning]" : type == LogType::Error ? ": [Error]" : "";
}

}  // namespace

void Debuger::SetUploadOffer(UploadOffer offer) {
    const std::lock_guard lock(mutex);
    uploadOffer = std::move(offer);
}

void Debuger::WriteLog(const std::string& direct, LogType type, std::string_view info) {
    if (direct.empty()) return;
    InitSw(direct);
    const std::lock_guard lock(mutex);
    sw << CommonUtils::Datetime() << Tag(type) << ": " << MaskSecrets(info) << std::endl;
}

void Debuger::InitSw(const std::string& direct) {
    std::unique_lock lock(mutex);
    if (sw.is_open() || std::exchange(openedIn, direct) == direct || !Open(direct)) return;
    const UploadOffer offer = uploadOffer;
    lock.unlock();  // the receiver may log
    if (offer) offer(direct + CopyName, CopyName);
}

void Debuger::Exit() {
    const std::lock_guard lock(mutex);
    sw.close();
    openedIn.clear();
}

}  // namespace tamsel
