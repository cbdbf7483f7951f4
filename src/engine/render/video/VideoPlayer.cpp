/*
 * Steps a video stream by a clock of its own and copies its frames into a texture. `OnCreate`
 * opens the file, and `Play` has no effect unless that worked. Each `Update` while playing shows
 * what is due, then moves the clock on.
 */
#include "engine/render/video/VideoPlayer.h"

#include "engine/render/codecs/VideoStream.h"

namespace Corvane::Engine {

VideoPlayer::VideoPlayer() = default;
// Defined here because deleting `_stream` needs the complete `VideoStream`.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Contract<VideoPlayer>& contract)
{
    contract.Member("video", &VideoPlayer::video).Member("target", &VideoPlayer::target);
}

void VideoPlayer::OnCreate()
{
    try {
        _stream = std::make_unique<VideoStream>(Resources::ReadFile(video, ".ogv"));
    } catch (const DataError& error) {
        Log::Error("The video '{}' cannot be played: {}", video, error.what());
    }
}

void VideoPlayer::Update()
{
    if (!_isPlaying)
        return;
    bool hasNewFrame = false;
    // Catches up after a slow frame: with frames due at 0, 0.04 and 0.08 and a position of 0.05,
    // it advances twice and copies once.
    while (_isPlaying && _stream->NextFrameTime() <= _position) {
        _isPlaying = _stream->Advance();
        hasNewFrame |= _isPlaying;
    }
    if (hasNewFrame && target)
        target->EditPixels() = _stream->CurrentFrame();
    _position += Time::UnscaledDeltaTime();
}

}  // namespace Corvane::Engine
