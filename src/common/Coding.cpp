#include "common/Coding.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <memory>
#include <optional>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/device/Files.h"
#include "engine/net/WebForm.h"

namespace tamsel::CommonUtils {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

unsigned char* Writable(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

std::optional<unsigned> HexDigits(std::string_view digits, size_t count) {
    unsigned value = 0;
    if (digits.size() < count) return std::nullopt;
    const char* end = digits.data() + count;
    return std::from_chars(digits.data(), end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<std::string> FromBase64(std::string_view base64) {
    std::string digits(base64);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Writable(bytes), Writable(digits), static_cast<int>(digits.size()));
    if (length != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Recode(std::string_view bytes, const std::string& from, const std::string& to) {
    const iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) throw engine::Error("no conversion from {} to {}", from, to);
    std::string input(bytes), output(4 * bytes.size() + 4, '\0');
    char *in = input.data(), *out = output.data();
    size_t inLeft = input.size(), outLeft = output.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (inLeft > 0) throw engine::Error("a text cannot be converted from {} to {}", from, to);
    output.resize(output.size() - outLeft);
    return output;
}

/// Single DES lives in the legacy provider, which is loaded apart so that no connection can fall back on it.
std::optional<std::string> RunDes(std::string_view input, std::string_view keyText, bool encrypt) {
    const std::string key = text::Substring(keyText, 0, 8);
    if (key.size() != 8 || text::Length(key) != 8) return std::nullopt;

    const Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> library(OSSL_LIB_CTX_new());
    const Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(OSSL_PROVIDER_load(library.get(), "legacy"));
    const Owned<EVP_CIPHER, EVP_CIPHER_free> cipher(EVP_CIPHER_fetch(library.get(), "DES-CBC", nullptr));
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> run(EVP_CIPHER_CTX_new());

    std::string output(input.size() + 8, '\0');
    int body = 0, tail = 0;
    if (!cipher ||
        !EVP_CipherInit_ex2(run.get(), cipher.get(), text::AsBytes(key).data(), enKeys.data(), encrypt, nullptr) ||
        !EVP_CipherUpdate(run.get(), Writable(output), &body, text::AsBytes(input).data(), std::ssize(input)) ||
        !EVP_CipherFinal_ex(run.get(), Writable(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::array<std::uint8_t, 8> enKeys = {0x54, 0x61, 0x6D, 0x73, 0x65, 0x6C, 0x02, 0x03};

std::string Base64Encode(std::string_view val) {
    std::string digits((val.size() + 2) / 3 * 4 + 1, '\0');
    digits.resize(EVP_EncodeBlock(Writable(digits), text::AsBytes(val).data(), static_cast<int>(val.size())));
    return digits;
}

std::string Base64Decode(std::string_view base64) {
    const std::optional<std::string> bytes = FromBase64(base64);
    if (!bytes) DebugTool::LogError("[CommonUtils.Base64Decode] the text is not Base64");
    return bytes && !bytes->empty() ? GetString(text::AsBytes(*bytes)) : std::string(base64);
}

std::string URLEncode(std::string_view val) {
    return engine::UrlEscape(val);
}

std::string URLDecode(std::string_view url) {
    std::string plain;
    for (size_t at = 0; at < url.size(); ++at) {
        if (const auto byte = url[at] == '%' ? HexDigits(url.substr(at + 1), 2) : std::nullopt) {
            plain += static_cast<char>(*byte);
            at += 2;
        } else {
            plain += url[at] == '+' ? ' ' : url[at];
        }
    }
    return plain;
}

std::string ParseUnicode(std::string_view us) {
    const std::vector<std::string> pieces = text::Split(us, "\\u");
    std::u16string units;
    for (const std::string& digits : std::span(pieces).subspan(1)) units += static_cast<char16_t>(ParseInt16(digits));
    return text::FromUtf16(units);
}

std::string ToGB2312(std::string_view str) {
    const std::vector<std::string> pieces = text::Split(text::ToLower(str), "\\u");
    std::u16string units;
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        const std::string digits = piece.substr(0, 4);
        if (std::ranges::count_if(digits, [](char c) { return IsLetterOrNum(c) || c == '_'; }) < 4) continue;
        const std::optional<unsigned> unit = HexDigits(digits, 4);
        if (!unit) throw engine::Error("\"{}\" is not hexadecimal", digits);
        units += static_cast<char16_t>(*unit);
    }
    return text::FromUtf16(units);
}

std::string Md5(std::string_view sourceString) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(sourceString.data(), sourceString.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw engine::Error("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Md5(const std::string& charset, std::string_view sourceString) {
    return Md5(Recode(sourceString, "UTF-8", charset));
}

std::string GetMD5HashFromFile(const std::filesystem::path& fileName) try {
    return Md5(text::AsText(GetFileData(fileName)));
} catch (const std::exception& error) {
    throw engine::Error("GetMD5HashFromFile() fail,error:{}", error.what());
}

Bytes GetFileData(const std::filesystem::path& fileName) {
    const std::optional<std::string> bytes = engine::ReadFile(fileName);
    if (!bytes) throw engine::Error("{}: cannot be read", fileName.string());
    return GetBytes(*bytes);
}

std::int64_t FileLen(const std::filesystem::path& fileName) {
    return std::filesystem::file_size(fileName);
}

std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    const std::optional<std::string> sealed = RunDes(encryptString, encryptKey, true);
    if (!sealed) throw engine::Error("DES is not available, or its key is not 8 ASCII characters");
    return Base64Encode(*sealed);
}

std::string DecryptDES(std::string_view decryptString, std::string_view encryptKey) {
    const std::optional<std::string> sealed = FromBase64(decryptString);
    const std::optional<std::string> plain = sealed ? RunDes(*sealed, encryptKey, false) : std::nullopt;
    return plain ? GetString(text::AsBytes(*plain)) : std::string(decryptString);
}

Bytes GetBytes(std::string_view param) {
    return Bytes(param.begin(), param.end());
}

Bytes GetBytes(int intVal) {
    Bytes bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(intVal >> shift));
    return bytes;
}

Bytes GetBytes(std::span<const float> data) {
    Bytes bytes;
    for (const float value : data) bytes = CombineTwoBytes(std::move(bytes), GetBytes(std::bit_cast<int>(value)));
    return bytes;
}

Bytes GetBytes(ByteView data, int startIndex, int len) {
    if (startIndex < 0 || len < 1 || len > std::ssize(data) - startIndex) return {};
    return Bytes(data.begin() + startIndex, data.begin() + startIndex + len);
}

std::string GetString(ByteView bytes) {
    return text::Encode(text::Decode(text::AsText(bytes)));
}

std::string GetString(ByteView bytes, const std::string& charset) {
    return Recode(text::AsText(bytes), charset, "UTF-8");
}

std::string GetString(ByteView data, int startIndex, int len) {
    return GetString(GetBytes(data, startIndex, len));
}

std::string GetString(ByteView data, int startIndex, int len, const std::string& charset) {
    return GetString(GetBytes(data, startIndex, len), charset);
}

int GetInt(ByteView data, int startIndex) {
    const Bytes bytes = GetBytes(data, startIndex, 4);
    if (bytes.empty()) throw engine::Error("there is no integer at {} of {} bytes", startIndex, data.size());
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

Bytes CombineBytes(const std::vector<Bytes>& bytes) {
    Bytes all;
    for (const Bytes& part : bytes) all = CombineTwoBytes(std::move(all), part);
    return all;
}

Bytes CombineTwoBytes(Bytes param1, ByteView param2) {
    param1.insert(param1.end(), param2.begin(), param2.end());
    return param1;
}

}  // namespace tamsel::CommonUtils
