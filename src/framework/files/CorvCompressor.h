#pragma once

#include "engine/core/Task.h"
#include "engine/serial/bytes/Gzip.h"
#include "framework/Namespaces.h"

/// gzip, at once or on a worker.
namespace Corvane::CorvCompressor {

using Gzip::Compress;
using Gzip::Decompress;

Task<std::string> CompressAsync(std::string bytes);
Task<std::string> DecompressAsync(std::string member);

}  // namespace Corvane::CorvCompressor
