// Base64, URL escapes, digests, a cipher and byte arrays.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Text.h"

namespace tamsel::CommonUtils {

std::string Base64Encode(std::string_view val);
/// A text that is not Base64 comes back as it is, so a value that was never coded passes through.
std::string Base64Decode(std::string_view base64);
std::string URLEncode(std::string_view val);
std::string URLDecode(std::string_view url);

/// The characters of a run of backslash-u escapes. What precedes the first is dropped.
std::string ParseUnicode(std::string_view us);
/// The characters of all backslash-u escapes, without the text around them. Throws on digits that are not hexadecimal.
std::string ToGB2312(std::string_view str);

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view sourceString);
/// The digest of the text's bytes in another character set.
std::string Md5(const std::string& charset, std::string_view sourceString);

/// These throw if the file cannot be read.
std::string GetMD5HashFromFile(const std::filesystem::path& fileName);
Bytes GetFileData(const std::filesystem::path& fileName);
std::int64_t FileLen(const std::filesystem::path& fileName);

/// The initialisation vector of the two functions below.
extern std::array<std::uint8_t, 8> enKeys;
/// Single DES in Base64, keyed by the first 8 characters. It is too weak for secrets: use the device's key store.
/// Throws on failure, so that plain text is never taken for cipher text.
std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);
/// What cannot be decrypted comes back as it is.
std::string DecryptDES(std::string_view decryptString, std::string_view encryptKey);

// Numbers are stored with the least significant byte first.

Bytes GetBytes(std::string_view param);
Bytes GetBytes(int intVal);
Bytes GetBytes(std::span<const float> data);
/// Empty unless the whole range lies inside `data`.
Bytes GetBytes(ByteView data, int startIndex, int len);
std::string GetString(ByteView bytes);
std::string GetString(ByteView bytes, const std::string& charset);
std::string GetString(ByteView data, int startIndex, int len);
std::string GetString(ByteView data, int startIndex, int len, const std::string& charset);
/// Throws unless there are four bytes at `startIndex`.
int GetInt(ByteView data, int startIndex = 0);
Bytes CombineBytes(const std::vector<Bytes>& bytes);
Bytes CombineTwoBytes(Bytes param1, ByteView param2);

}  // namespace tamsel::CommonUtils
