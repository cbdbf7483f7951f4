/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which write into room
 * measured beforehand. Decode first removes blanks and checks what the library would let pass,
 * then cuts off the bytes that only padding produced.
 */
#include "engine/serial/bytes/Base64.h"

#include "engine/core/Errors.h"

#include <openssl/evp.h>

namespace Corvane::Engine::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view Blanks = " \t\r\n";

std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input, std::size_t room)
{
    if (room > INT_MAX || input.size() > INT_MAX)
        throw DataError("too much data for Base64");
    std::string output(room, '\0');
    // The converter's result is not looked at, so `room` must be the exact length. Encoding also
    // writes a closing NUL, which lands on the string's own terminator.
    convert(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
            static_cast<int>(input.size()));
    return output;
}

}  // namespace

std::string Encode(std::string_view bytes)
{
    // Each group of three bytes, even a started one, takes four digits: 4 bytes give (4 + 2) / 3 *
    // 4 = 8.
    return Convert(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char character) { return Blanks.find(character) != Blanks.npos; });

    // The library takes padding anywhere, and decodes it as zeros.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');
    // "QQ==" passes, as its first character outside the alphabet is at 2, where the padding
    // starts. "Q=Q=" has one at 1, before 3, and is refused.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(Alphabet) < digits.size() - padding)
        throw DataError("the text is not Base64");
    std::string bytes = Convert(EVP_DecodeBlock, digits, digits.size() / 4 * 3);
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Corvane::Engine::Base64
