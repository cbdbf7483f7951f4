/*
 * Unpacks an Ogg file held in memory and decodes its Theora frames one by one. The constructor
 * copies the whole file into the Ogg reader and takes the three header packets, without which no
 * decoder can be made. After that each Advance decodes one packet, and CurrentFrame converts the
 * decoder's present picture to RGBA as often as it is asked.
 */
#include "engine/render/codecs/VideoStream.h"

#include "engine/core/Errors.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr int HeaderPackets = 3;
constexpr unsigned LongestFrameSide = 4096;

/// Studio-range BT.601, in fixed point.
void WriteRgba(int luma, int blue, int red, std::uint8_t* pixel)
{
    // Results are scaled by 256, and 128 rounds them. With neutral chroma, luma 16 gives 128 >> 8
    // = 0 and luma 235 gives 65390 >> 8 = 255. The constant 0xffff makes alpha 255. Sums out of
    // range are clamped.
    const int y = 298 * (luma - 16) + 128;
    const int u = blue - 128;
    const int v = red - 128;
    for (const int channel : {y + 409 * v, y - 100 * u - 208 * v, y + 516 * u, 0xffff})
        *pixel++ = static_cast<std::uint8_t>(std::clamp(channel >> 8, 0, 255));
}

}  // namespace

struct VideoStream::Decoder {
    ogg_sync_state pages{};
    ogg_stream_state packets{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;

    // The pointers may still be null when a header is refused; the library's free functions accept
    // that.
    ~Decoder()
    {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        ogg_stream_clear(&packets);
        ogg_sync_clear(&pages);
    }

    bool NextPacket(ogg_packet& packet)
    {
        while (ogg_stream_packetout(&packets, &packet) != 1) {
            ogg_page page;
            if (ogg_sync_pageout(&pages, &page) != 1)
                return false;
            // The stream is not set up until the first page comes, and takes that page's serial
            // number. Pages of other streams, such as sound, are then turned away by
            // ogg_stream_pagein.
            if (ogg_stream_check(&packets) != 0)
                ogg_stream_init(&packets, ogg_page_serialno(&page));
            ogg_stream_pagein(&packets, &page);
        }
        return true;
    }
};

VideoStream::VideoStream(std::string_view file) : _decoder(std::make_unique<Decoder>())
{
    Decoder& decoder = *_decoder;
    std::ranges::copy(file, ogg_sync_buffer(&decoder.pages, static_cast<long>(file.size())));
    ogg_sync_wrote(&decoder.pages, static_cast<long>(file.size()));

    for (int i = 0; i < HeaderPackets; ++i)
        if (ogg_packet packet; !decoder.NextPacket(packet) ||
                               th_decode_headerin(&decoder.info, &decoder.comment, &decoder.setup, &packet) <= 0)
            throw DataError("Not an Ogg Theora video");
    // Checked before the decoder allocates its frames. A side that is too long leaves the context
    // null, and the error below covers both cases.
    if (std::max(decoder.info.frame_width, decoder.info.frame_height) <= LongestFrameSide)
        decoder.context = th_decode_alloc(&decoder.info, decoder.setup);
    if (!decoder.context)
        throw DataError("A video cannot be {} by {} pixels", decoder.info.frame_width, decoder.info.frame_height);
}

VideoStream::~VideoStream() = default;

double VideoStream::NextFrameTime() const
{
    // At 30000/1001 frames a second, 30 decoded frames give 30 * 1001 / 30000 = 1.001 seconds.
    // Before the first Advance it is 0.
    return static_cast<double>(_framesDecoded) * _decoder->info.fps_denominator / _decoder->info.fps_numerator;
}

bool VideoStream::Advance()
{
    ogg_packet packet;
    if (!_decoder->NextPacket(packet))
        return false;
    th_decode_packetin(_decoder->context, &packet, nullptr);  // A damaged frame leaves the one before it.
    // A damaged packet counts too, so the later frames keep their times.
    ++_framesDecoded;
    return true;
}

Image VideoStream::CurrentFrame() const
{
    const th_info& info = _decoder->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder->context, planes);
    // Chroma planes are half as wide except in 4:4:4, and half as high only in 4:2:0. There luma
    // column 5 and row 7 read chroma column 2 and row 3.
    const int columnShift = info.pixel_fmt != TH_PF_444;
    const int rowShift = info.pixel_fmt == TH_PF_420;

    Image image(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    std::uint8_t* pixel = image.Bytes().data();
    for (int y = image.Height() - 1; y >= 0; --y) {
        // The visible picture may be a part of the coded frame, so rows and columns start at its
        // offset.
        const std::ptrdiff_t row = y + info.pic_y;
        const std::uint8_t* luma = planes[0].data + row * planes[0].stride;
        const std::uint8_t* blue = planes[1].data + (row >> rowShift) * planes[1].stride;
        const std::uint8_t* red = planes[2].data + (row >> rowShift) * planes[2].stride;
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x, pixel += 4)
            WriteRgba(luma[x], blue[x >> columnShift], red[x >> columnShift], pixel);
    }
    return image;
}

}  // namespace Corvane::Engine
