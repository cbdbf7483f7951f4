/*
 * Encrypts and decrypts with AES, with each form ending in EncryptKeyIV or DecryptKeyIV. The text
 * forms wrap Base64 around the byte forms, and the forms without a password take theirs from the
 * environment at each call. The two families do not mix: one carries the vector in front of the
 * ciphertext, while the IV forms return ciphertext alone.
 */
#include "framework/files/CorvEncryptor.h"

#include "engine/serial/bytes/Base64.h"

#include <cstdlib>

namespace Corvane::Tumbra2::CorvEncryptor {
namespace {

Bytes BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string TextOf(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}

Bytes KeyFrom(std::string_view password)
{
    // Bytes past the sixteenth do not count, so passwords that differ only there give the same
    // key. A shorter password is not padded here.
    return BytesOf(password.substr(0, keySize));
}

std::string_view DefaultPassword()
{
    const char* password = std::getenv(KeyVariable);
    // An empty variable is treated like one that is not set.
    if (!password || !*password)
        throw CipherError("There is no default key: set {} to a text of {} bytes or more", KeyVariable, keySize);
    return password;
}

}  // namespace

Bytes GenerateIV()
{
    return Aes::RandomVector();
}

Bytes EncryptCustom(ByteView bytes, std::string_view password)
{
    // The output starts as the vector alone, which the cipher reads before the ciphertext is
    // appended. Decryption finds it there again.
    Bytes output = GenerateIV();
    const Bytes ciphertext = EncryptKeyIV(bytes, KeyFrom(password), output);
    output.insert(output.end(), ciphertext.begin(), ciphertext.end());
    return output;
}

Bytes DecryptCustom(ByteView bytes, std::string_view password)
{
    // Checked before the split, since first and subspan need that many bytes. With AES blocks of
    // 16, an input of 48 bytes splits into 16 of vector and 32 of ciphertext.
    if (bytes.size() < IvLength)
        throw CipherError("The data is shorter than its initialisation vector");
    return DecryptKeyIV(bytes.subspan(IvLength), KeyFrom(password), bytes.first(IvLength));
}

Bytes Encrypt(ByteView bytes)
{
    return EncryptCustom(bytes, DefaultPassword());
}

Bytes Decrypt(ByteView bytes)
{
    return DecryptCustom(bytes, DefaultPassword());
}

std::string Encrypt(std::string_view text)
{
    return Base64::Encode(TextOf(Encrypt(BytesOf(text))));
}

std::string Decrypt(std::string_view text)
{
    return DecryptString(text);
}

std::string DecryptString(std::string_view text)
{
    // Only the text form undoes Base64; the overload for bytes takes the raw vector and
    // ciphertext.
    return DecryptString(BytesOf(Base64::Decode(text)));
}

std::string DecryptString(ByteView bytes)
{
    return TextOf(Decrypt(bytes));
}

Bytes EncryptKeyIV(ByteView bytes, ByteView key, ByteView vector)
{
    return Aes::Encrypt(bytes, key, vector);
}

Bytes DecryptKeyIV(ByteView bytes, ByteView key, ByteView vector)
{
    return Aes::Decrypt(bytes, key, vector);
}

Bytes EncryptIV(ByteView bytes, ByteView vector)
{
    return EncryptKeyIV(bytes, KeyFrom(DefaultPassword()), vector);
}

Bytes DecryptIV(ByteView bytes, ByteView vector)
{
    return DecryptKeyIV(bytes, KeyFrom(DefaultPassword()), vector);
}

std::string EncryptIV(std::string_view text, ByteView vector)
{
    return Base64::Encode(TextOf(EncryptIV(BytesOf(text), vector)));
}

std::string DecryptIV(std::string_view text, ByteView vector)
{
    return TextOf(DecryptIV(BytesOf(Base64::Decode(text)), vector));
}

}  // namespace Corvane::Tumbra2::CorvEncryptor
