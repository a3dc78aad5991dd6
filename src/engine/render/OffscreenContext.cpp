// Hidden SDL window and GL context.
#include "engine/render/OffscreenContext.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {

// Builds a GL context step by step, from SDL video to a hidden window to the context, and logs
// SDL's reason if a step fails. The returned object owns the window and context, and its
// destructor releases them in reverse order.
std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Error("SDL video init failed: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* w = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) {
        log::Error("SDL_CreateWindow failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        log::Error("SDL_GL_CreateContext failed: {}", SDL_GetError());
        SDL_DestroyWindow(w);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<OffscreenContext> ctx(new OffscreenContext());
    ctx->window_ = w;
    ctx->context_ = c;
    ctx->width_ = width;
    ctx->height_ = height;
    return ctx;
}

OffscreenContext::~OffscreenContext() {
    // The context goes before its window, and video last. SDL counts subsystem starts, so other
    // users of video keep it running.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
