#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Engine::Gzip {

constexpr std::size_t DefaultUnpackLimit = 256 << 20;  ///< Bytes.

/// One gzip member, at the default level.
std::string Compress(std::string_view bytes);
/// Throws `DataError` unless the bytes begin with a whole, sound member that unpacks to at most `limit` bytes.
std::string Decompress(std::string_view member, std::size_t limit = DefaultUnpackLimit);
/// The CRC-32 with which a member checks what it holds.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace Corvane::Engine::Gzip
