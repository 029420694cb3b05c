/*
 * Encrypts secrets into printable text and decrypts them again, with a key that is read from its
 * file on every call. Protect draws a fresh nonce, has Transform encrypt the text and writes the
 * parts as hexadecimal behind the prefix; Unprotect cuts them out by the same sizes. A failure
 * while sealing is thrown, whereas a text that does not open yields nothing.
 */
#include "engine/device/KeyStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>

#include "engine/core/Log.h"
#include "engine/device/Files.h"

// A sealed text is the prefix and then, in hexadecimal, the nonce, the tag and the cipher text.

namespace engine {
namespace {

constexpr std::string_view Prefix = "sealed1:";
constexpr size_t KeySize = 32, NonceSize = 12, TagSize = 16;

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, 0);
    if (RAND_bytes(Raw(bytes), static_cast<int>(count)) != 1) throw Error("the system gives no random numbers");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

// Fails on an odd number of digits and on a pair that is not wholly hexadecimal: "7f" gives 127,
// but in "7g" parsing stops after one digit.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes(hex.size() / 2, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        if (std::from_chars(digits, digits + 2, Raw(bytes)[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return bytes;
}

enum class Direction { Open = 0, Seal = 1 };

/// Transforms `text` in place. Sealing writes `tag`; opening checks it.
bool Transform(Direction direction, std::string key, std::string nonce, std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool seal = direction == Direction::Seal;
    int length = 0;
    // The order of the calls matters: opening must set the tag before EVP_CipherFinal_ex, which
    // checks it, and sealing can fetch it only afterwards. After a failed opening `text` may hold
    // unverified bytes, so callers must drop it.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Raw(key), Raw(nonce), seal) == 1 &&
           EVP_CipherUpdate(cipher, Raw(text), &length, Raw(text), static_cast<int>(text.size())) == 1 &&
           (seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, Raw(text) + length, &length) == 1 &&
           (!seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

}  // namespace

std::string KeyStore::Protect(std::string_view secret) const {
    const std::string nonce = RandomBytes(NonceSize);
    std::string text(secret), tag(TagSize, 0);
    if (!Transform(Direction::Seal, Key(), nonce, text, tag)) throw Error("cannot encrypt a secret");
    // A secret of 2 bytes gives 8 + 2 * (12 + 16 + 2) = 68 characters.
    return std::string(Prefix) + ToHex(nonce + tag + text);
}

std::optional<std::string> KeyStore::Unprotect(std::string_view sealed) const {
    if (!IsProtected(sealed)) return std::nullopt;
    const auto bytes = FromHex(sealed.substr(Prefix.size()));
    // Exactly 28 bytes pass, since that is a sealed empty secret.
    if (!bytes || bytes->size() < NonceSize + TagSize) return std::nullopt;

    std::string tag = bytes->substr(NonceSize, TagSize), text = bytes->substr(NonceSize + TagSize);
    if (!Transform(Direction::Open, Key(), bytes->substr(0, NonceSize), text, tag)) return std::nullopt;
    return text;
}

bool KeyStore::IsProtected(std::string_view text) {
    return text.starts_with(Prefix);
}

std::string KeyStore::Key() const {
    // A file of any other size counts as no key. Once a new key has replaced it, texts sealed
    // under an earlier one no longer open.
    if (auto stored = ReadFile(keyFile); stored && stored->size() == KeySize) return *stored;
    std::string key = RandomBytes(KeySize);
    WriteFileAtomically(keyFile, key, FileAccess::OwnerOnly);
    return key;
}

std::string SecureRandomHex(size_t count) {
    return ToHex(RandomBytes(count));
}

}  // namespace engine
