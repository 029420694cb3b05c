// Turns secrets into texts that are safe to store, and back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Seals with AES-256-GCM under a random key of this installation, which lies in a file that only its owner can read.
/// A copied preferences file or log therefore gives nothing away; a program running as the same user can still ask.
class KeyStore {
public:
    /// The key is made on first use.
    explicit KeyStore(std::filesystem::path keyFile) : keyFile(std::move(keyFile)) {}

    /// A printable text that differs on every call. Throws an Error if the key cannot be stored.
    std::string Protect(std::string_view secret) const;

    /// The secret, or nothing if the text was altered, sealed under another key or never sealed.
    std::optional<std::string> Unprotect(std::string_view sealed) const;

    /// Whether a stored text has the form that Protect gives.
    static bool IsProtected(std::string_view text);

private:
    std::string Key() const;

    std::filesystem::path keyFile;
};

/// `count` bytes from the system's secure generator, as hexadecimal digits. Not for anything that a run must replay.
std::string SecureRandomHex(size_t count);

}  // namespace engine
