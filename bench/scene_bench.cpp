// The scene build at start-up: every layer, picture, button and number widget of
// every screen in one call, well over a thousand pictures, with the game's own text
// rasteriser and picture loader. It runs inside one frame before the title shows.
//
// BM_BuildScene is a rebuild: the run's texture source has drawn every picture
// already, as a restart of the scene finds it. Aim: under 5 ms.
// BM_BuildSceneFirstStart starts from new fonts and a new texture source, as the
// first start of the program does: the build hands every placeholder to the
// painters' threads and returns, which is what the game's thread waits for. Aim:
// under 20 ms. BM_BuildSceneFirstStartPainted goes on until the last placeholder is
// painted, as a screenshot of every screen would. BM_SceneMemory keeps the scenes it
// builds and reports the heap each one holds, pictures excluded, and the heap the
// pictures of one language hold.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/ServiceWiring.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "platform/app/AssetFolder.h"
#include "platform/display/Container.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/Stage.h"
#include "platform/store/StoreRegistry.h"
#include "platform/texture/TextureSource.h"
#include "support/FirstStartDefaults.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"
#include "ui/SceneBuilder.h"

#ifdef UMBRAFOLD_HAS_SDL
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlMedia.h"
#endif

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The heap this process holds, in kB. Unlike the resident size it falls again when
// memory is freed, so it reads the same in every repetition.
double heapKb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// A first start's store in a folder of its own, for the switches the settings panel
// reads while it is built.
class Stores {
public:
    Stores() : folder_(makeFolder()), registry_(folder_, [](const std::string&) {}) {
        platform::Store& main = registry_.open("Umbrafoldsysinfo");
        game::test::FirstStartDefaults::seed(main);
    }
    ~Stores() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    platform::Store& main() { return registry_.open("Umbrafoldsysinfo"); }

private:
    static std::string makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "umbrafold-scene-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
    std::string folder_;
    platform::StoreRegistry registry_;
};

// A texture source as the game makes it, with new fonts.
std::shared_ptr<platform::TextureSource> gameTextures(int& reports) {
    core::ErrorSink report = [&reports](const std::string&) { ++reports; };
#ifdef UMBRAFOLD_HAS_SDL
    auto text = platform::SdlMedia::text(platform::HostSettings{}, report);
    auto images = std::make_shared<platform::SdlImageLoader>();
#else
    std::shared_ptr<platform::TextRasterizer> text;
    std::shared_ptr<platform::ImageLoader> images;
#endif
    return std::make_shared<platform::TextureSource>(platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), "eng", text,
                                                     images, report);
}

// One scene as the game's root holds it: the tables, the registry and the stage.
struct Scene {
    Scene(std::shared_ptr<platform::TextureSource> textures, platform::Store& store) {
        sysinfo.scale = kWidth / 360.0;
        sysinfo.screenWidth = kWidth;
        sysinfo.screenHeight = kHeight;
        sysinfo.system = std::make_shared<game::SystemCore>();
        sysinfo.system->store = &store;
        sysinfo.sceneBuilder = std::make_shared<game::SceneBuilder>();
        sysinfo.numbers = std::make_shared<game::NumberWidgets>();
        sysinfo.textures = std::move(textures);
        sysinfo.images = std::make_shared<game::ImageFactory>();
        game::ServiceWiring::install(sysinfo);
        game::ServiceWiring::registerLayouts(*sysinfo.sceneBuilder);
        stage = std::make_shared<platform::Stage>(kWidth, kHeight);
        auto root = std::make_shared<platform::Container>();
        stage->addChild(root);
        sparr.set("stage", root);
    }
    bool build() {
        sysinfo.sceneBuilder->buildScene(img, sysinfo, sparr);
        return sysinfo.sceneBuilder->buildStage == 4;
    }
    // Every display object under "stage".
    int objects() const { return count(sparr.at("stage")); }

    static int count(const platform::Container& layer) {
        int total = 0;
        for (const auto& child : layer.children()) {
            ++total;
            if (const auto* inner = dynamic_cast<const platform::Container*>(child.get())) total += count(*inner);
        }
        return total;
    }

    game::Sysinfo sysinfo;
    game::SpArr sparr;
    game::Img img;
    std::shared_ptr<platform::Stage> stage;
};

void BM_SceneMemory(benchmark::State& state) {
    Stores stores;
    int reports = 0;
    double picturesKb = 0, sceneKb = 0;
    int objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double beforePictures = heapKb();
        auto textures = gameTextures(reports);
        {
            Scene first(textures, stores.main());
            if (!first.build()) state.SkipWithError("the first build did not finish");
        }
        textures->finishPainting();
        const double beforeScene = heapKb();
        picturesKb += beforeScene - beforePictures;
        state.ResumeTiming();
        auto scene = std::make_unique<Scene>(textures, stores.main());
        if (!scene->build()) state.SkipWithError("the build did not finish");
        state.PauseTiming();
        sceneKb += heapKb() - beforeScene;
        objects = scene->objects();
        scene.reset();
        textures.reset();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["scene_kB"] = sceneKb / runs;
    state.counters["pictures_kB"] = picturesKb / runs;
    state.counters["objects"] = objects;
    state.counters["reports"] = reports;
}
BENCHMARK(BM_SceneMemory)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Builds a new scene each iteration; making the empty tables and tearing the
// scene down are not timed.
void timeBuilds(benchmark::State& state, bool firstStart, bool painted = false) {
    Stores stores;
    int reports = 0;
    auto warm = gameTextures(reports);
    Scene(warm, stores.main()).build();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(firstStart ? gameTextures(reports) : warm, stores.main());
        state.ResumeTiming();
        if (!scene->build()) state.SkipWithError("the build did not finish");
        if (painted) scene->sysinfo.textures->finishPainting();
        state.PauseTiming();
        // A first start's pictures are painted off the clock before the scene goes.
        scene->sysinfo.textures->finishPainting();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["reports"] = reports;
}

void BM_BuildScene(benchmark::State& state) { timeBuilds(state, false); }
BENCHMARK(BM_BuildScene)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_BuildSceneFirstStart(benchmark::State& state) { timeBuilds(state, true); }
BENCHMARK(BM_BuildSceneFirstStart)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_BuildSceneFirstStartPainted(benchmark::State& state) { timeBuilds(state, true, true); }
BENCHMARK(BM_BuildSceneFirstStartPainted)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
