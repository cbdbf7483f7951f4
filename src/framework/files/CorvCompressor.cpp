/*
 * Runs gzip on a worker; the closure takes the bytes over, so the caller need not keep them alive.
 */
#include "framework/files/CorvCompressor.h"

#include "framework/files/OnWorker.h"

namespace Corvane::CorvCompressor {

Task<std::string> CompressAsync(std::string bytes)
{
    return OnWorker([bytes = std::move(bytes)] { return Compress(bytes); });
}

Task<std::string> DecompressAsync(std::string member)
{
    return OnWorker([member = std::move(member)] { return Decompress(member); });
}

}  // namespace Corvane::CorvCompressor
