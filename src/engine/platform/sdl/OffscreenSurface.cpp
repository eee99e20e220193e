/*
 * Draws into a framebuffer object instead of a window and hands the pixels back. The first call of
 * open starts the GL context behind a hidden window; later calls reuse it and add a texture, a
 * stencil buffer and a framebuffer for the new surface. The constructor leaves that framebuffer
 * bound, and both drawing and read work on whichever one is bound.
 */
#include "engine/platform/sdl/OffscreenSurface.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

bool startContext()
{
    // Override priority beats an SDL_VIDEODRIVER in the environment, which would otherwise win
    // over the hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

} // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::open(Size pixels)
{
    // The outcome is kept, so a failed start is not tried again.
    static const bool hasContext = startContext();
    if (!hasContext)
        return nullptr;
    std::unique_ptr<OffscreenSurface> surface(
        new OffscreenSurface(static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    // On failure the unique_ptr destroys the surface, which frees its GL objects.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return nullptr;
    return surface;
}

OffscreenSurface::OffscreenSurface(int width, int height) : width_(width), height_(height)
{
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

OffscreenSurface::~OffscreenSurface()
{
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &color_);
}

void OffscreenSurface::finish() const
{
    glFinish();
}

Image OffscreenSurface::read() const
{
    Image image;
    image.width = width_;
    image.height = height_;
    const std::ptrdiff_t pitch = std::ptrdiff_t{4} * width_;
    image.pixels.resize(pitch * height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first, so rows trade places end for end. With 5 rows, 0 trades
    // with 4 and 1 with 3, while row 2 stays.
    const auto row = [&](int y) { return image.pixels.begin() + pitch * y; };
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    return image;
}

} // namespace engine
