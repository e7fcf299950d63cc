#pragma once
// What the GL tests share: a hidden window on the tests' X server for the context, the renderer,
// the texts, and an offscreen frame to draw into and read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "platform/World.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Window.h"

namespace swapline::testing {

struct Rgb {
    int R = 0, G = 0, B = 0;
    int Brightness() const { return R + G + B; }
};

class GlTestContext {
public:
    // False (with the reason) when no context can be had.
    bool Open(int width, int height, std::string& error) {
        eng::sdl::WindowOptions options;
        options.Hidden = true;
        options.VSync = false;
        window = eng::sdl::Window::Open(options, error);
        if (!window) return false;
        renderer = eng::sdl::Renderer::Create(eng::sdl::GlDialect::Desktop33, error);
        if (!renderer) return false;
        texts = eng::sdl::TextCache::Open(eng::sdl::TextCache::DefaultFontFolder(), error);
        if (!texts) return false;
        target = eng::sdl::OffscreenTarget::Create(width, height, error);
        return target != nullptr;
    }
    ~GlTestContext() {
        // GL objects go before the context that holds them.
        target.reset();
        texts.reset();
        renderer.reset();
        window.reset();
    }
    void Draw(eng::World& world, double seconds = 0) {
        target->Bind();
        renderer->Draw(world, target->Width(), target->Height(), texts.get(), seconds);
        texts->EndFrame();
        target->ReadPixels(pixels);
        eng::sdl::OffscreenTarget::BindWindow();
    }
    // The pixel at a point of the frame (pixels, origin top left).
    Rgb At(int x, int y) const {
        size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(target->Width()) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    std::unique_ptr<eng::sdl::Window> window;
    std::unique_ptr<eng::sdl::Renderer> renderer;
    std::unique_ptr<eng::sdl::TextCache> texts;
    std::unique_ptr<eng::sdl::OffscreenTarget> target;
    std::vector<uint8_t> pixels;
};

}  // namespace swapline::testing
