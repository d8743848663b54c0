// One frame of a busy screen: about 3,000 pictures on the stage, 300 of them moving
// on tweens and a few frame listeners, dispatched, advanced, walked and submitted.
// The headless frame must stay well inside a 60 Hz frame. With SDL, the same walk
// into the offscreen software renderer is set against a plain loop that hands the
// same quads straight to SDL_RenderCopyEx: the walk should cost little beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/CountingRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTraversal.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

#ifdef UMBRAFOLD_HAS_SDL
#include <SDL.h>

#include "platform/sdl/SoftwareRenderer.h"
#endif

using namespace platform;

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr int kLayers = 30;
constexpr int kPicturesPerLayer = 100;
constexpr int kTweening = 300;
constexpr int kFrameListeners = 30;

std::shared_ptr<const Texture> checkerTexture(const std::string& name, int size, std::uint8_t shade) {
    auto pixels = std::make_shared<Pixels>();
    pixels->width = pixels->height = size;
    pixels->rgba.resize(static_cast<std::size_t>(size * size * 4));
    for (int i = 0; i < size * size; ++i) {
        bool dark = ((i % size) / 4 + (i / size) / 4) % 2;
        std::uint8_t* p = &pixels->rgba[static_cast<std::size_t>(i) * 4];
        p[0] = dark ? shade : 255;
        p[1] = static_cast<std::uint8_t>(shade / 2);
        p[2] = dark ? 40 : 200;
        p[3] = 255;
    }
    return std::make_shared<Texture>(name, pixels);
}

// A board-like screen: layers of small tiles, every tenth picture moving back and
// forth, some of them turned, faded or added, and frame listeners on a few layers.
struct BusyScreen {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kScreenWidth, kScreenHeight);
    std::vector<std::shared_ptr<const Texture>> textures;
    int frameCalls = 0;

    BusyScreen() {
        for (int t = 0; t < 8; ++t) textures.push_back(checkerTexture("image00" + std::to_string(t), 24, 40 + 20 * t));
        int made = 0, tweening = 0;
        for (int l = 0; l < kLayers; ++l) {
            auto layer = std::make_shared<Container>();
            layer->setY((l % 3) * 4);
            stage->addChild(layer);
            if (l < kFrameListeners) layer->addEventListener(event::EnterFrame, [this](Event&) { ++frameCalls; });
            for (int p = 0; p < kPicturesPerLayer; ++p, ++made) {
                auto image = std::make_shared<Image>(textures[static_cast<std::size_t>(made % 8)]);
                image->setX((made * 37) % (kScreenWidth - 24));
                image->setY((made * 53) % (kScreenHeight - 24));
                if (made % 7 == 0) image->setRotation(std::numbers::pi / 6);
                if (made % 5 == 0) image->setAlpha(0.6);
                if (made % 11 == 0) image->setBlendMode(BlendMode::Add);
                layer->addChild(image);
                if (made % (kLayers * kPicturesPerLayer / kTweening) == 0 && tweening < kTweening) {
                    ++tweening;
                    stage->juggler()
                        .tween(image, 0.5 + (made % 10) * 0.05, "easeInOutBack")
                        ->moveTo(image->x() + 30, image->y() + 20)
                        .setRepeatCount(0);
                }
            }
        }
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    BusyScreen screen;
    CountingRenderer renderer;
    for (auto _ : state) {
        screen.stage->advanceFrame();
        render(*screen.stage, renderer);
        benchmark::DoNotOptimize(renderer.lastFrame().data());
    }
    state.counters["quads"] = static_cast<double>(renderer.lastFrame().size());
    state.counters["tweens"] = static_cast<double>(screen.stage->juggler().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

#ifdef UMBRAFOLD_HAS_SDL

void BM_TraversalIntoSoftwareRenderer(benchmark::State& state) {
    BusyScreen screen;
    SoftwareRenderer renderer(kScreenWidth, kScreenHeight);
    for (auto _ : state) render(*screen.stage, renderer);
}
BENCHMARK(BM_TraversalIntoSoftwareRenderer)->Unit(benchmark::kMicrosecond);

// The same quads as the walk submits, each handed to SDL_RenderCopyEx: the size,
// angle and alpha read back from its map, one SDL texture per picture name.
void BM_PlainRenderCopyEx(benchmark::State& state) {
    BusyScreen screen;
    CountingRenderer counting;
    render(*screen.stage, counting);
    const std::vector<Quad> quads = counting.lastFrame();

    SoftwareRenderer target(kScreenWidth, kScreenHeight);
    SDL_Renderer* sdl = target.sdlRenderer();
    std::vector<SDL_Texture*> sdlTextures;
    for (const auto& t : screen.textures) {
        SDL_Texture* texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        SDL_UpdateTexture(texture, nullptr, t->pixels().rgba.data(), t->width() * 4);
        sdlTextures.push_back(texture);
    }
    auto sdlTextureOf = [&](const Texture* t) {
        for (std::size_t i = 0; i < screen.textures.size(); ++i) {
            if (screen.textures[i].get() == t) return sdlTextures[i];
        }
        return static_cast<SDL_Texture*>(nullptr);
    };
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect rect;
        double degrees;
        Uint8 alpha;
        SDL_BlendMode blend;
    };
    std::vector<Copy> copies;
    for (const Quad& q : quads) {
        float w = static_cast<float>(q.texture->width()) * std::hypot(q.a, q.b);
        float h = static_cast<float>(q.texture->height()) * std::hypot(q.c, q.d);
        float cx = q.a * q.texture->width() / 2.0f + q.c * q.texture->height() / 2.0f + q.tx;
        float cy = q.b * q.texture->width() / 2.0f + q.d * q.texture->height() / 2.0f + q.ty;
        copies.push_back({sdlTextureOf(q.texture), {cx - w / 2, cy - h / 2, w, h},
                          std::atan2(q.b, q.a) * 180 / std::numbers::pi, static_cast<Uint8>(std::lround(q.alpha * 255)),
                          q.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Copy& c : copies) {
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.rect, c.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(sdl);
    }
    for (SDL_Texture* t : sdlTextures) SDL_DestroyTexture(t);
    state.counters["quads"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_PlainRenderCopyEx)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
