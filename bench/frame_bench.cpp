// One frame of a busy screen: about 3,000 pictures on the stage, 300 of them moving
// on tweens and a few frame listeners, dispatched, advanced, walked and submitted.
// The headless frame must stay well inside a 60 Hz frame. With SDL, the walk into
// the offscreen software renderer is set against a plain loop that makes the same
// SDL_RenderGeometry calls our renderer makes, with the same vertices, prepared
// beforehand: the two run in turn, pair by pair, so that both see the same machine.
// `walk_over_plain` is what the walk and its batching cost on top of SDL's own work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <map>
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

#include "platform/sdl/SdlQuadBatch.h"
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

double secondsOf(const auto& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The time this thread ran, so that a loaded machine's waits for a core stay out of a ratio.
double cpuSecondsOf(const auto& work) {
    timespec begin{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &begin);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - begin.tv_sec) + 1e-9 * static_cast<double>(end.tv_nsec - begin.tv_nsec);
}

// Timed: the walk and submit of the busy screen's quads into the headless renderer,
// each after a frame (untimed) has moved its 300 tweening pictures. Beside it, in the
// same iteration, a bare copy of the same quads into a vector, one by one:
// `walk_over_copy` is what finding the quads in the tree costs on top of handing them
// on, both in the time the thread ran. Aim: at most 5.
void BM_WalkAgainstCopy(benchmark::State& state) {
    BusyScreen screen;
    CountingRenderer renderer;
    render(*screen.stage, renderer);
    const std::vector<Quad> quads = renderer.lastFrame();
    std::vector<Quad> copy;
    copy.reserve(quads.size());
    double walk = 0, bare = 0;
    for (auto _ : state) {
        screen.stage->advanceFrame();
        const double walked = cpuSecondsOf([&] { render(*screen.stage, renderer); });
        bare += cpuSecondsOf([&] {
            copy.clear();
            for (const Quad& quad : quads) copy.push_back(quad);
            benchmark::DoNotOptimize(copy.data());
        });
        walk += walked;
        state.SetIterationTime(walked);
    }
    state.counters["copy_us"] = 1e6 * bare / static_cast<double>(state.iterations());
    state.counters["walk_over_copy"] = walk / bare;
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_WalkAgainstCopy)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

#ifdef UMBRAFOLD_HAS_SDL

// The SDL calls of one frame as our renderer makes them: one geometry call for each
// run of quads with one texture and blend mode.
class PlainGeometry {
public:
    PlainGeometry(const std::vector<Quad>& quads, const std::vector<std::shared_ptr<const Texture>>& textures,
                  SDL_Renderer* sdl)
        : sdl_(sdl) {
        for (const auto& t : textures) {
            SDL_Texture* texture =
                SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
            SDL_UpdateTexture(texture, nullptr, t->pixels().rgba.data(), t->width() * 4);
            sdlTextures_.emplace(t.get(), texture);
        }
        for (const Quad& quad : quads) {
            SDL_Texture* texture = sdlTextures_.at(quad.texture);
            const SDL_BlendMode blend = quad.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend) {
                runs_.push_back({texture, blend, {}, {}});
            }
            Run& run = runs_.back();
            const int first = static_cast<int>(run.vertices.size());
            SDL_Vertex corner[4];
            SdlQuadBatch::corners(quad, corner);
            run.vertices.insert(run.vertices.end(), corner, corner + 4);
            for (int index : {0, 1, 3, 0, 3, 2}) run.indices.push_back(first + index);
        }
    }
    ~PlainGeometry() {
        for (auto& [texture, sdlTexture] : sdlTextures_) SDL_DestroyTexture(sdlTexture);
    }
    PlainGeometry(const PlainGeometry&) = delete;
    PlainGeometry& operator=(const PlainGeometry&) = delete;

    void draw() const {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        for (const Run& run : runs_) {
            SDL_SetTextureBlendMode(run.texture, run.blend);
            SDL_RenderGeometry(sdl_, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        SDL_RenderFlush(sdl_);
    }
    std::size_t calls() const { return runs_.size(); }

private:
    struct Run {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    SDL_Renderer* sdl_;
    std::map<const Texture*, SDL_Texture*> sdlTextures_;
    std::vector<Run> runs_;
};

// Timed: the walk into the software renderer. Beside it, in the same iteration, the
// plain calls into a second software renderer of the same size.
void BM_WalkAgainstPlainGeometry(benchmark::State& state) {
    BusyScreen screen;
    CountingRenderer counting;
    render(*screen.stage, counting);
    SoftwareRenderer ours(kScreenWidth, kScreenHeight);
    SoftwareRenderer target(kScreenWidth, kScreenHeight);
    const PlainGeometry plain(counting.lastFrame(), screen.textures, target.sdlRenderer());
    double walk = 0, bare = 0;
    for (auto _ : state) {
        const double walked = secondsOf([&] { render(*screen.stage, ours); });
        bare += secondsOf([&] { plain.draw(); });
        walk += walked;
        state.SetIterationTime(walked);
    }
    state.counters["plain_us"] = 1e6 * bare / static_cast<double>(state.iterations());
    state.counters["walk_over_plain"] = walk / bare;
    state.counters["calls"] = static_cast<double>(plain.calls());
}
BENCHMARK(BM_WalkAgainstPlainGeometry)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

#endif

}  // namespace
