#include "common/FileMgr.h"

#include "common/Coding.h"
#include "common/DebugTool.h"
#include "common/Json.h"
#include "engine/device/Files.h"

namespace tamsel {
namespace {

/// A file that is not there yet is empty. One that cannot be read throws a FileError, which says what is in its way,
/// for otherwise the next save would wipe it.
Bytes ReadStored(const std::string& path) {
    engine::CheckReadable(path);
    return std::filesystem::exists(path) ? CommonUtils::GetFileData(path) : Bytes();
}

/// A full disk costs the values at the next start, unless a later change finds room; the game goes on.
void Keep(const std::string& path, std::string_view bytes, engine::FileAccess access) {
    try {
        engine::WriteFileAtomically(path, bytes, access);
    } catch (const engine::Error& error) {
        DebugTool::LogWarning("[FileOpt.Save] {}", error.what());
    }
}

}  // namespace

void FileOpt::Init(std::string filePath) {
    path = std::move(filePath);
    DebugTool::Log("[FileOpt.Init] file path = {}", path);
    if (!text::Contains(path, "/")) return;
    const Value content = Json::Decode(text::AsText(ReadStored(path)));
    values = content.If<JsonTable>() ? content.As<JsonTable>() : JsonTable();
    inited = true;
}

void FileOpt::AddVal(std::string_view key, Value val) {
    if (!inited) return;
    values.Set(key, std::move(val));
    Save();
}

void FileOpt::DelVal(std::string_view key) {
    values.Remove(key);
    Save();
}

void FileOpt::Clear() {
    values = JsonTable();
    Save();
}

void FileOpt::Save() const {
    if (inited) Keep(path, Json::Encode(values), engine::FileAccess::OwnerOnly);
}

void SimpleFileOpt::Init(std::string filePath) {
    path = std::move(filePath);
    DebugTool::Log("[SimpleFileOpt.Init] file path = {}", path);
    if (!text::Contains(path, "/")) return;
    data = ReadStored(path);
    inited = true;
}

void SimpleFileOpt::SetData(ByteView bytes) {
    if (!inited) return;
    data = Bytes(bytes.begin(), bytes.end());
    Save();
}

void SimpleFileOpt::Save() const {
    if (inited) Keep(path, text::AsText(data), engine::FileAccess::Default);
}

std::string SimpleFileOpt::GetVal() const {
    return CommonUtils::GetString(data);
}

template <class Opt>
void FileStore<Opt>::AddFile(const std::string& key, std::string path, bool appedFileVer) {
    if (appedFileVer) path += "_" + std::to_string(fileVer);
    if (path != GetFile(key)) Close(key);
    filePathDict[key] = std::move(path);
}

template <class Opt>
std::string FileStore<Opt>::GetFile(const std::string& key) const {
    return filePathDict.contains(key) ? filePathDict.at(key) : std::string();
}

template <class Opt>
engine::Ptr<Opt> FileStore<Opt>::GetFileOpt(const std::string& key) {
    if (!filePathDict.contains(key)) return nullptr;
    if (fileOptDict.contains(key)) return fileOptDict.at(key);
    auto file = engine::New<Opt>();
    file->Init(filePathDict.at(key));
    if (file->Inited()) fileOptDict[key] = file;
    return file;
}

template <class Opt>
void FileStore<Opt>::Close(const std::string& key) {
    fileOptDict.erase(key);
}

template <class Opt>
void FileStore<Opt>::Clear(const std::string& key) {
    if (const auto file = GetFileOpt(key)) file->Clear();
}

template <class Opt>
void FileStore<Opt>::Remove(const std::string& key) {
    Close(key);
    filePathDict.erase(key);
}

template <class Opt>
void FileStore<Opt>::LogoutGC() {
    fileOptDict.clear();
    filePathDict.clear();
}

template class FileStore<FileOpt>;
template class FileStore<SimpleFileOpt>;

FileMgr& FileMgr::i() {
    static FileMgr instance;
    return instance;
}

void FileMgr::AddVal(const std::string& fileKey, std::string_view valKey, Value val) {
    const auto file = GetFileOpt(fileKey);
    if (!file) return;
    if (val.IsNull())
        file->DelVal(valKey);
    else
        file->AddVal(valKey, std::move(val));
}

SimpleFileMgr& SimpleFileMgr::i() {
    static SimpleFileMgr instance;
    return instance;
}

void SimpleFileMgr::SetVal(const std::string& fileKey, ByteView bytes) {
    if (const auto file = GetFileOpt(fileKey)) file->SetData(bytes);
}

Bytes SimpleFileMgr::GetData(const std::string& fileKey) {
    const auto file = GetFileOpt(fileKey);
    return file ? file->GetData() : Bytes();
}

}  // namespace tamsel
