#pragma once

#include <span>

#include "platform/render/Texture.h"

namespace platform {

enum class BlendMode { Normal, Add };

// One textured quad in screen pixels. The affine map takes a texture pixel (u, v),
// 0 <= u <= width, 0 <= v <= height, to the screen point
// (a*u + c*v + tx, b*u + d*v + ty).
struct Quad {
    const Texture* texture = nullptr;
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float alpha = 1;
    float shade = 1;  // the colour channels' factor: below 1 darkens the texture
    BlendMode blend = BlendMode::Normal;
    bool smooth = true;

    // Every field, so that a field added later is compared too.
    bool operator==(const Quad&) const = default;
};

// What the display list submits each frame. Backends: a counting renderer for
// headless runs, the SDL GPU renderer, and the SDL software renderer for PNG shots.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(int screenWidth, int screenHeight) = 0;
    virtual void submit(const Quad& quad) = 0;
    // The quads of a frame, or of a part of it, in drawing order.
    virtual void submitAll(std::span<const Quad> quads) {
        for (const Quad& quad : quads) submit(quad);
    }
    virtual void endFrame() = 0;
};

}  // namespace platform
