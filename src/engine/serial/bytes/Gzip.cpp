/*
 * Packs and unpacks gzip data held in memory, using zlib. Compress and Decompress each open a
 * stream over their input and hand it to Drain, which repeats the given step into a fixed block
 * until the stream ends. Bad or oversized data throws DataError, while a stream that cannot be
 * opened throws std::bad_alloc. Crc32 works apart from the streams.
 */
#include "engine/serial/bytes/Gzip.h"

#include "engine/core/Errors.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace Corvane::Engine::Gzip {
namespace {

constexpr int GzipFraming = MAX_WBITS + 16;  // zlib takes the framing as an offset on the window size.
constexpr int DefaultMemoryLevel = 8;

z_stream StreamOver(std::string_view input)
{
    if (!std::in_range<uInt>(input.size()))
        throw DataError("too much data for gzip");
    // The fields left out are zero, which tells zlib to use its own allocator. The stream only
    // points at the input, which must outlive it.
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Runs `step` until the stream ends, and closes it with `end` whatever happens.
std::string Drain(z_stream& stream, int (*step)(z_stream*), int (*end)(z_stream*), std::size_t limit)
{
    // This guard owns no memory. It closes the caller's stream on every way out, so the stream
    // must be initialised before Drain is called.
    const std::unique_ptr<z_stream, decltype(end)> open(&stream, end);
    std::string output;
    std::array<Bytef, 16384> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = step(&stream);
        // When the input is cut short, inflate can make no progress and returns an error without a
        // message, hence the text supplied here.
        if (status != Z_OK && status != Z_STREAM_END)
            throw DataError("bad gzip data: {}", stream.msg ? stream.msg : "it ends too early");
        output.append(reinterpret_cast<const char*>(block.data()), block.size() - stream.avail_out);
        // Checked after each block, so the output passes the limit by at most 16384 bytes before
        // this throws.
        if (output.size() > limit)
            throw DataError("the gzip data unpacks to more than {} bytes", limit);
    }
    return output;
}

}  // namespace

std::string Compress(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipFraming, DefaultMemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    // All the input is there from the start, so every step asks to finish. deflate returns Z_OK
    // while it still needs another block of room.
    return Drain(stream, [](z_stream* open) { return deflate(open, Z_FINISH); }, deflateEnd, SIZE_MAX);
}

std::string Decompress(std::string_view member, std::size_t limit)
{
    z_stream stream = StreamOver(member);
    if (inflateInit2(&stream, GzipFraming))
        throw std::bad_alloc();
    // The loop stops at the end of the first member, and whatever follows it is ignored.
    return Drain(stream, [](z_stream* open) { return inflate(open, Z_NO_FLUSH); }, inflateEnd, limit);
}

std::uint32_t Crc32(std::string_view bytes)
{
    // A null buffer asks zlib for the starting value, which is also the result for empty input.
    // Each call continues from the last, so 2.5 GiB take three calls and give the sum of a single
    // pass.
    uLong crc = crc32(0, nullptr, 0);
    // zlib takes its lengths as 32 bits.
    for (constexpr std::size_t Block = 1 << 30; !bytes.empty(); bytes.remove_prefix(std::min(Block, bytes.size())))
        crc =
            crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(std::min(Block, bytes.size())));
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Corvane::Engine::Gzip
