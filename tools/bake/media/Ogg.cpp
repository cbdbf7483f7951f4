/*
 * Encodes sound as Ogg Vorbis and frames as Ogg Theora, both through one page writer. Each encoder
 * sets up its library, writes the header packets and flushes them, then feeds in the data bit by
 * bit while draining the packets this yields. Data pages are formed by the last flush, which also
 * gives the finished bytes.
 */
#include "bake/media/Encoders.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

namespace Corvane::Bake {

namespace {

constexpr float VorbisQuality = 0.4f;  ///< Of -0.1..1.
constexpr int TheoraQuality = 56;      ///< Of 0..63.

/// A library's plain structure, with the function that clears it.
template <class State, auto Clear>
struct Owned : State {
    // Zeroed so that the clearing function finds null pointers in a structure that was never
    // filled. A zeroed comment structure also serves as an empty comment.
    Owned() : State{} {}
    Owned(const Owned&) = delete;
    ~Owned() { Clear(this); }
};

/// Gathers packets into the pages of a file.
class OggFile {
public:
    // The stream number is fixed rather than random, so that the same input gives the same bytes.
    OggFile() { ogg_stream_init(&_stream, 1); }

    void Add(ogg_packet& packet) { ogg_stream_packetin(&_stream, &packet); }

    /// Ends the page, as both formats ask after their headers, and gives the file so far.
    const std::string& Flush()
    {
        // Each turn gives one page, which points into the stream's own memory and is copied at
        // once. The library puts the first packet on a page of its own, even when all headers were
        // added before.
        for (ogg_page page; ogg_stream_flush(&_stream, &page);)
            _bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        return _bytes;
    }

private:
    Owned<ogg_stream_state, ogg_stream_clear> _stream;
    std::string _bytes;
};

/// One plane of a video frame: `offset` plus the weighted colour channels, averaged over squares of `step` pixels.
std::vector<unsigned char> MakePlane(const Value& colour, const Value& weights, float offset, int step,
                                     const Domain& domain, const th_img_plane& plane)
{
    // Clamped first, as the weights are made for shares of 0..1: white gives 16 + 65.481 + 128.553
    // + 24.966 = 235 in Y, and 128 in Cb and Cr.
    const Value weighted = Map(colour, [](float share) { return std::clamp(share, 0.f, 1.f); }) * weights;
    const Channel level = (Value(weighted[0]) + weighted[1] + weighted[2] + offset).Single().Spread(domain.Size());
    // This is the encoder's padded size; bytes beyond the picture stay 0.
    std::vector<unsigned char> bytes(plane.stride * plane.height);
    for (int y = 0; y < domain.height; y += step)
        for (int x = 0; x < domain.width; x += step) {
            const float* first = &level.Numbers()[y * domain.width + x];
            // With step 2 this is the pixel one to the right and one down, which even sides keep
            // within the picture. With step 1 it is the pixel itself, and the mean changes
            // nothing.
            const float diagonal = first[(step - 1) * (domain.width + 1)];
            bytes[y / step * plane.stride + x / step] = ToByte((*first + diagonal) / 2 / 255);
        }
    return bytes;
}

}  // namespace

std::string EncodeVorbis(const Value& sound, const Domain& domain)
{
    // Declared first so that it is cleared last, since the encoder state refers to it.
    Owned<vorbis_info, vorbis_info_clear> info;
    vorbis_info_init(&info);
    if (sound.Count() > 2 || vorbis_encode_init_vbr(&info, sound.Count(), std::lround(domain.rate), VorbisQuality) != 0)
        throw DataError("a sound of {} channels at {} Hz cannot be encoded", sound.Count(), domain.rate);
    Owned<vorbis_comment, vorbis_comment_clear> comment;
    Owned<vorbis_dsp_state, vorbis_dsp_clear> encoder;
    Owned<vorbis_block, vorbis_block_clear> block;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);

    OggFile file;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        file.Add(header);
    file.Flush();

    constexpr std::size_t Portion = 4096;
    // The count of 1 only starts the loop. A sound of 10000 samples goes in as 4096, 4096, 1808
    // and 0.
    for (std::size_t done = 0, count = 1; count > 0; done += count) {
        count = std::min(Portion, domain.Size() - done);  // A last portion of none ends the stream.
        float** buffers = vorbis_analysis_buffer(&encoder, Portion);
        // Each channel has to hold a number for every sample; Master spreads them for this.
        for (std::size_t channel = 0; channel < sound.Count(); ++channel)
            std::copy_n(sound[channel].Numbers().data() + done, count, buffers[channel]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                file.Add(packet);
        }
    }
    return file.Flush();
}

std::string EncodeTheora(const std::function<Value(int)>& frame, int frames, int framesPerSecond, const Domain& domain)
{
    // Theora codes frames in blocks of 16 pixels, so the sides are rounded up: 1000 becomes 1008,
    // and 1008 stays.
    const int width = (domain.width + 15) & ~15, height = (domain.height + 15) & ~15;
    th_info info;
    th_info_init(&info);
    info.frame_width = width;
    info.frame_height = height;
    info.pic_width = domain.width;
    info.pic_height = domain.height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = TheoraQuality;
    const std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> encoder(th_encode_alloc(&info), th_encode_free);
    // The colour planes have half the width and height, so odd sides are refused.
    if (!encoder || domain.width % 2 || domain.height % 2)
        throw DataError("a video of {} by {} cannot be encoded", domain.width, domain.height);

    OggFile file;
    Owned<th_comment, th_comment_clear> comment;
    ogg_packet packet;
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0)
        file.Add(packet);
    file.Flush();

    const Value weights[] = {Value({65.481f, 128.553f, 24.966f}), Value({-37.797f, -74.203f, 112.f}),
                             Value({112.f, -93.786f, -18.214f})};  // Y, Cb and Cr by ITU-R BT.601.
    for (int index = 0; index < frames; ++index) {
        const Value colour = frame(index);
        th_ycbcr_buffer planes;
        // Lives outside the plane loop because the planes point into these bytes until the encoder
        // has taken them.
        std::vector<unsigned char> bytes[3];
        for (int plane = 0; plane < 3; ++plane) {
            const int step = plane == 0 ? 1 : 2;
            planes[plane] = {width / step, height / step, width / step};
            bytes[plane] = MakePlane(colour, weights[plane], plane == 0 ? 16 : 128, step, domain, planes[plane]);
            planes[plane].data = bytes[plane].data();
        }
        th_encode_ycbcr_in(encoder.get(), planes);
        while (th_encode_packetout(encoder.get(), index + 1 == frames, &packet) > 0)
            file.Add(packet);
    }
    return file.Flush();
}

}  // namespace Corvane::Bake
