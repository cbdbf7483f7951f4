#pragma once

#include "engine/core/Errors.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Engine {

/// A key or vector of the wrong size, or a ciphertext that does not decrypt.
class CipherError : public Error {
public:
    using Error::Error;
};

/// AES in CBC mode with PKCS#7 padding. A key has 16, 24 or 32 bytes, and a vector one block.
namespace Aes {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

constexpr std::size_t BlockSize = 16;

Bytes Encrypt(ByteView plain, ByteView key, ByteView vector);
Bytes Decrypt(ByteView ciphertext, ByteView key, ByteView vector);
/// From the system's secure source.
Bytes RandomVector();

}  // namespace Aes
}  // namespace Corvane::Engine
