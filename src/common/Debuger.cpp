#include "common/Debuger.h"

#include <filesystem>
#include <fstream>
#include <mutex>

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
Debuger::UploadOffer uploadOffer;

/// Returns whether there was a former log to copy.
bool Open(const std::string& direct) {
    const std::string log = direct + LogName;
    fs::create_directories(direct);
    const bool existed = fs::exists(log);
    if (existed) fs::copy_file(log, direct + CopyName, fs::copy_options::overwrite_existing);
    sw.open(log, existed && fs::file_size(log) < SizeLimit ? std::ios::app : std::ios::trunc);
    if (!sw) throw engine::Error("{}: cannot be opened", log);
    return existed;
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
    if (sw.is_open() || !Open(direct)) return;
    const UploadOffer offer = uploadOffer;
    lock.unlock();  // the receiver may log
    if (offer) offer(direct + CopyName, CopyName);
}

void Debuger::Exit() {
    const std::lock_guard lock(mutex);
    sw.close();
}

}  // namespace tamsel
