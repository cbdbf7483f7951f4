/*
 * Keeps an OpenGL name together with its release function, which the destructor calls unless the
 * object is empty. The context must still be current then.
 */
#pragma once

#include <utility>

namespace Corvane::Engine {

/// Owns one OpenGL object.
class GlName {
public:
    GlName() = default;
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    // Swapping hands the old object to `other`, which releases it on its own destruction. The move
    // constructor swaps with empty members, so its source keeps nothing.
    GlName& operator=(GlName&& other) noexcept
    {
        std::swap(_name, other._name);
        std::swap(_release, other._release);
        return *this;
    }
    ~GlName()
    {
        if (_release)
            _release(_name);
    }

    static GlName NewBuffer();
    static GlName NewFramebuffer();
    static GlName NewProgram();
    static GlName NewSampler();
    static GlName NewShader(unsigned stage);
    static GlName NewTexture();
    static GlName NewVertexArray();

    operator unsigned() const { return _name; }

private:
    GlName(unsigned name, void (*release)(unsigned)) : _name(name), _release(release) {}

    unsigned _name = 0;
    void (*_release)(unsigned) = nullptr;
};

}  // namespace Corvane::Engine
