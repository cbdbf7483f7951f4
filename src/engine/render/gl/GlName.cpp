/*
 * Creates OpenGL objects and pairs each name with the function that deletes it, so that `GlName`
 * can release it without knowing its kind. The context must be current.
 */
#include "engine/render/gl/GlName.h"

#include <epoxy/gl.h>

namespace Corvane::Engine {
namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*))
{
    GLuint name = 0;
    generate(1, &name);
    return name;
}

}  // namespace

GlName GlName::NewBuffer()
{
    // `glDeleteBuffers` takes a count and an array, but a release function takes one name, hence
    // the lambda. It captures nothing, so it converts to a plain function pointer.
    return {Generate(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlName GlName::NewFramebuffer()
{
    return {Generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlName GlName::NewSampler()
{
    return {Generate(glGenSamplers), [](GLuint name) { glDeleteSamplers(1, &name); }};
}

GlName GlName::NewTexture()
{
    return {Generate(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

GlName GlName::NewVertexArray()
{
    return {Generate(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

GlName GlName::NewProgram()
{
    return {glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }};
}

GlName GlName::NewShader(unsigned stage)
{
    return {glCreateShader(stage), [](GLuint name) { glDeleteShader(name); }};
}

}  // namespace Corvane::Engine
