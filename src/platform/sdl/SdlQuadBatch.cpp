#include "platform/sdl/SdlQuadBatch.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SdlQuadBatch::corners(const Quad& quad, SDL_Vertex out[4]) {
    const float w = static_cast<float>(quad.texture->width());
    const float h = static_cast<float>(quad.texture->height());
    const auto alpha = static_cast<Uint8>(std::lround(std::clamp(quad.alpha, 0.0f, 1.0f) * 255));
    const auto shade = static_cast<Uint8>(std::lround(std::clamp(quad.shade, 0.0f, 1.0f) * 255));
    const float u[4] = {0, w, 0, w};
    const float v[4] = {0, 0, h, h};
    for (int i = 0; i < 4; ++i) {
        out[i].position = {quad.a * u[i] + quad.c * v[i] + quad.tx, quad.b * u[i] + quad.d * v[i] + quad.ty};
        out[i].color = {shade, shade, shade, alpha};
        out[i].tex_coord = {u[i] / w, v[i] / h};
    }
}

void SdlQuadBatch::add(const Quad& quad) {
    if (!quad.texture || quad.alpha <= 0) return;
    SDL_Texture* texture = textures_.get(*quad.texture, quad.smooth);
    if (!texture) return;
    if (texture != pendingTexture_ || quad.blend != pendingBlend_) {
        flush();
        pendingTexture_ = texture;
        pendingBlend_ = quad.blend;
    }
    const int first = static_cast<int>(vertices_.size());
    SDL_Vertex corner[4];
    corners(quad, corner);
    vertices_.insert(vertices_.end(), corner, corner + 4);
    // Both triangles share the diagonal from the first to the last corner: SDL's
    // software renderer then sees an upright quad as a rectangle and copies it
    // exactly instead of rasterising two triangles.
    for (int index : {0, 1, 3, 0, 3, 2}) indices_.push_back(first + index);
}

void SdlQuadBatch::flush() {
    if (vertices_.empty()) return;
    // SDL takes the blend mode from the texture when the draw is queued.
    SDL_SetTextureBlendMode(pendingTexture_, pendingBlend_ == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, pendingTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlQuadBatch::endFrame() {
    flush();
    pendingTexture_ = nullptr;
    textures_.endFrame();
}

}  // namespace platform
