/*
 * Checks that the cache makes one SDL copy for each texture and scale mode, hands the same copy
 * out again, and frees it once the texture has gone unused for enough frames. Frames are counted
 * by endFrame(), so a texture stays only if get() keeps asking for it.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <gtest/gtest.h>

using platform::Pixels;
using platform::SdlTextureCache;
using platform::Texture;

namespace {

struct OffscreenRenderer {
    OffscreenRenderer()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~OffscreenRenderer() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace

TEST(SdlTextureCacheTest, OneCopyPerTextureAndScaleModeFreedWhenIdle) {
    OffscreenRenderer target;
    auto cache = std::make_unique<SdlTextureCache>(target.renderer);
    const Texture a("a", std::make_shared<Pixels>(2, 2));
    const Texture b("b", std::make_shared<Pixels>(2, 2));
    SDL_Texture* smooth = cache->get(a, true);
    ASSERT_NE(smooth, nullptr);
    EXPECT_EQ(cache->get(a, true), smooth);
    SDL_Texture* pixelated = cache->get(a, false);
    EXPECT_NE(pixelated, smooth);
    SDL_ScaleMode mode;
    SDL_GetTextureScaleMode(smooth, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    SDL_GetTextureScaleMode(pixelated, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
    EXPECT_NE(cache->get(b, true), smooth);
    EXPECT_EQ(cache->get(Texture("empty", std::make_shared<Pixels>()), true), nullptr);
    // Counts textures, not copies: "a" has two copies but is one entry, and the empty picture adds
    // none.
    EXPECT_EQ(cache->size(), 2u);

    // "b" stays in use; "a" goes once it has been idle long enough.
    for (std::uint64_t frame = 0; frame < SdlTextureCache::kIdleFramesBeforeFree * 2; ++frame) {
        cache->get(b, true);
        cache->endFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
}

TEST(SdlTextureCacheTest, ANewTextureAtAFreedOnesAddressGetsItsOwnCopy) {
    OffscreenRenderer target;
    SdlTextureCache cache(target.renderer);
    // Building both textures in the same storage guarantees an equal address, so a cache that went
    // by address alone would return the 2-pixel copy.
    alignas(Texture) unsigned char slot[sizeof(Texture)];
    auto* first = new (slot) Texture("first", std::make_shared<Pixels>(2, 2));
    SDL_Texture* firstCopy = cache.get(*first, true);
    first->~Texture();
    auto* second = new (slot) Texture("second", std::make_shared<Pixels>(3, 3));
    SDL_Texture* secondCopy = cache.get(*second, true);
    int w = 0;
    SDL_QueryTexture(secondCopy, nullptr, nullptr, &w, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_NE(secondCopy, firstCopy);
    // The new texture has taken over the old one's entry.
    EXPECT_EQ(cache.size(), 1u);
    second->~Texture();
    cache.endFrame();
}
