#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

// Turns quads into SDL geometry for one SDL renderer, the part the window's and
// the offscreen renderer share. Consecutive quads of one texture and blend mode go
// to SDL in one call; SDL's own batching does the rest.
class SdlQuadBatch {
public:
    explicit SdlQuadBatch(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

    void add(const Quad& quad);
    // Hands what is pending to SDL; call before presenting or reading the frame.
    void flush();
    void endFrame();

    // The four corners of a quad on the screen: top left, top right, bottom left,
    // bottom right of the texture, with the quad's alpha.
    static void corners(const Quad& quad, SDL_Vertex out[4]);

private:
    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SDL_Texture* pendingTexture_ = nullptr;
    BlendMode pendingBlend_ = BlendMode::Normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
