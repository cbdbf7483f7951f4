#pragma once

#include "engine/serial/bytes/Aes.h"
#include "engine/serial/bytes/ByteStream.h"
#include "framework/Namespaces.h"

/// AES for bytes, texts and single values. What is encrypted from a text or a value is a Base64 text.
///
/// A key is the first 16 bytes of a password. The default one comes from the environment variable `KeyVariable`, and
/// without that the operations that need it throw `CipherError`. Bad Base64 throws `DataError`.
namespace Corvane::Tumbra2::CorvEncryptor {

using Aes::Bytes;
using Aes::ByteView;

constexpr const char* KeyVariable = "TUMBRA2_CIPHER_KEY";
constexpr std::size_t keySize = 16;
constexpr std::size_t IvLength = Aes::BlockSize;

Bytes GenerateIV();

// A new random vector, and then the ciphertext.
Bytes Encrypt(ByteView bytes);
Bytes Decrypt(ByteView bytes);
Bytes EncryptCustom(ByteView bytes, std::string_view password);
Bytes DecryptCustom(ByteView bytes, std::string_view password);
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);
std::string DecryptString(std::string_view text);
std::string DecryptString(ByteView bytes);

// The ciphertext alone; the caller keeps the vector.
Bytes EncryptIV(ByteView bytes, ByteView vector);
Bytes DecryptIV(ByteView bytes, ByteView vector);
Bytes EncryptKeyIV(ByteView bytes, ByteView key, ByteView vector);
Bytes DecryptKeyIV(ByteView bytes, ByteView key, ByteView vector);
std::string EncryptIV(std::string_view text, ByteView vector);
std::string DecryptIV(std::string_view text, ByteView vector);

template <class T>
    requires std::is_arithmetic_v<T>
std::string Encrypt(T value)
{
    std::string bytes;
    AppendNumber(bytes, value);
    return Encrypt(bytes);
}

/// Takes an encrypted value as its text or as its bytes.
template <class T>
inline constexpr auto DecryptValue =
    [](const auto& encrypted) { return ByteReader(DecryptString(encrypted)).template Number<T>(); };

inline constexpr auto DecryptBool = DecryptValue<bool>;
inline constexpr auto DecryptChar = DecryptValue<char16_t>;
inline constexpr auto DecryptDouble = DecryptValue<double>;
inline constexpr auto DecryptFloat = DecryptValue<float>;
inline constexpr auto DecryptInt = DecryptValue<std::int32_t>;
inline constexpr auto DecryptLong = DecryptValue<std::int64_t>;
inline constexpr auto DecryptShort = DecryptValue<std::int16_t>;
inline constexpr auto DecryptUInt = DecryptValue<std::uint32_t>;
inline constexpr auto DecryptULong = DecryptValue<std::uint64_t>;
inline constexpr auto DecryptUShort = DecryptValue<std::uint16_t>;

}  // namespace Corvane::Tumbra2::CorvEncryptor
