// The small files that the client keeps between runs, each addressed by a key: JSON objects, and raw bytes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/FileConst.h"
#include "common/Value.h"
#include "engine/core/Ptr.h"

namespace tamsel {

/// One file of named values. Every change is saved at once, in one step; a failure to save throws.
class FileOpt {
public:
    /// Reads the file. Content that is no JSON object counts as an empty one. A path without "/" is never opened.
    void Init(std::string filePath);
    bool Inited() const { return inited; }
    const std::string& Path() const { return path; }

    void AddVal(std::string_view key, Value val);
    void DelVal(std::string_view key);
    void Clear();
    void Save() const;

    /// Once the file has been read back, its numbers also read as texts.
    template <class T>
    T GetVal(std::string_view key, T dftVal = Value::Zero<T>()) const {
        return values.Get<T>(key, std::move(dftVal));
    }

private:
    std::string path;
    JsonTable values;
    bool inited = false;
};

/// One file of raw bytes, saved like a FileOpt.
class SimpleFileOpt {
public:
    void Init(std::string filePath);
    bool Inited() const { return inited; }
    const std::string& Path() const { return path; }

    void SetData(ByteView bytes);
    void SetData(std::string_view content) { SetData(text::AsBytes(content)); }
    void Clear() { SetData(ByteView()); }
    void Save() const;

    const Bytes& GetData() const { return data; }
    std::string GetVal() const;

private:
    std::string path;
    Bytes data;
    bool inited = false;
};

/// Paths by key, each opened on first use. A key that is not registered reads as empty and ignores writes.
/// Main thread only.
template <class Opt>
class FileStore {
public:
    static constexpr int fileVer = 1;

    /// Registers `path`, by default with "_" and `fileVer` after it. A key that had another path lets go of that file.
    void AddFile(const std::string& key, std::string path, bool appedFileVer = true);
    /// The registered path, or the empty text.
    std::string GetFile(const std::string& key) const;
    /// The open file, or null if the key is not registered. Throws an engine::FileError if the file is there but cannot
    /// be read.
    engine::Ptr<Opt> GetFileOpt(const std::string& key);

    /// Frees the content; the next use reads it again.
    void Close(const std::string& key);
    void Clear(const std::string& key);
    /// Forgets the key. The file stays on disk.
    void Remove(const std::string& key);
    void LogoutGC();

private:
    std::map<std::string, std::string> filePathDict;
    std::map<std::string, engine::Ptr<Opt>> fileOptDict;
};

extern template class FileStore<FileOpt>;
extern template class FileStore<SimpleFileOpt>;

class FileMgr final : public FileStore<FileOpt> {
public:
    static FileMgr& i();

    /// Nothing as `val` deletes the value.
    void AddVal(const std::string& fileKey, std::string_view valKey, Value val);

    template <class T>
    T GetVal(const std::string& fileKey, std::string_view valKey, T dftVal = Value::Zero<T>()) {
        const auto file = GetFileOpt(fileKey);
        return file ? file->GetVal<T>(valKey, std::move(dftVal)) : dftVal;
    }
};

class SimpleFileMgr final : public FileStore<SimpleFileOpt> {
public:
    static SimpleFileMgr& i();

    void SetVal(const std::string& fileKey, ByteView bytes);
    void SetVal(const std::string& fileKey, std::string_view content) { SetVal(fileKey, text::AsBytes(content)); }
    Bytes GetData(const std::string& fileKey);
};

}  // namespace tamsel
