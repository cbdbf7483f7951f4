#pragma once

#include "engine/render/resources/Texture.h"
#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

class VideoStream;

/// Plays an Ogg Theora file onto a texture, once, in unscaled time. The last frame stays.
class VideoPlayer final : public Behaviour {
public:
    std::string video;                ///< Its resource path.
    std::shared_ptr<Texture> target;  ///< Give an image the same `{"name": ...}` to show it.

    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Contract<VideoPlayer>& contract);

    /// A file that is missing or damaged is logged, and is never prepared.
    bool IsPrepared() const { return _stream != nullptr; }
    bool IsPlaying() const { return _isPlaying; }
    void Play() { _isPlaying = IsPrepared(); }

private:
    void OnCreate() override;
    void Update() override;

    std::unique_ptr<VideoStream> _stream;
    double _position = 0;
    bool _isPlaying = false;
};

}  // namespace Corvane::Engine
