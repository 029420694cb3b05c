// The log file of a debug build.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tamsel {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Appends lines to "Game.tslog". Any thread may write.
class Debuger {
public:
    /// Receives the copy of the former log, which is to be uploaded and then deleted. It runs on the thread that wrote
    /// the first line.
    using UploadOffer = std::function<void(const std::string& path, const std::string& fileName)>;

    static void SetUploadOffer(UploadOffer offer);

    /// Writes one stamped line to the log in the folder `direct`, which ends with "/". While the folder is not known
    /// yet, the line is dropped.
    static void WriteLog(const std::string& direct, LogType type, std::string_view info);

    /// Opens the log unless it is open. A log that is already there is first copied and offered for upload.
    static void InitSw(const std::string& direct);

    /// Closes the log; the next line opens it again.
    static void Exit();
};

}  // namespace tamsel
