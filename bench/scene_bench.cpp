// The scene build at start-up: every layer, picture, button and number widget of
// every screen in one call, well over a thousand pictures. It runs inside one frame
// before the title shows, so it should take well under 50 ms on the default
// 540 x 960 window.
//
// BM_BuildScene builds with a texture source that has already drawn every picture,
// as a rebuild after a language switch would find it if the pictures were kept;
// BM_BuildSceneFirstStart draws every placeholder on the way, as the first start
// does. BM_SceneResidentMemory keeps the scenes it builds and reports the resident
// memory each one adds (from /proc/self/statm), pictures excluded.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "platform/app/AssetFolder.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/store/StoreRegistry.h"
#include "platform/texture/TextureSource.h"
#include "support/FirstStartDefaults.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"
#include "ui/SceneBuilder.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Resident memory of this process in kB, or -1 when /proc cannot tell.
long residentKb() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return -1;
    long size = 0, resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &size, &resident);
    std::fclose(file);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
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

std::shared_ptr<platform::TextureSource> gameTextures(int& reports) {
    return std::make_shared<platform::TextureSource>(platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), "eng", nullptr,
                                                     nullptr, [&reports](const std::string&) { ++reports; });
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

void BM_SceneResidentMemory(benchmark::State& state) {
    Stores stores;
    int reports = 0;
    auto textures = gameTextures(reports);
    const long beforeFirst = residentKb();
    {
        Scene first(textures, stores.main());
        if (!first.build()) state.SkipWithError("the first build did not finish");
    }
    const long afterFirst = residentKb();

    std::vector<std::unique_ptr<Scene>> kept;
    const long before = residentKb();
    for (auto _ : state) {
        kept.push_back(std::make_unique<Scene>(textures, stores.main()));
        if (!kept.back()->build()) state.SkipWithError("the build did not finish");
    }
    const long after = residentKb();
    const auto built = static_cast<double>(kept.size());
    state.counters["scene_kB"] = static_cast<double>(after - before) / built;
    state.counters["pictures_kB"] = static_cast<double>(afterFirst - beforeFirst);
    state.counters["objects"] = kept.empty() ? 0 : kept.front()->objects();
    state.counters["reports"] = reports;
}
// Run first, before the allocator holds freed memory of other runs.
BENCHMARK(BM_SceneResidentMemory)->Iterations(20)->Unit(benchmark::kMillisecond);

// Builds a new scene each iteration; making the empty tables and tearing the
// scene down are not timed.
void timeBuilds(benchmark::State& state, bool firstStart) {
    Stores stores;
    int reports = 0;
    auto warm = gameTextures(reports);
    Scene(warm, stores.main()).build();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(firstStart ? gameTextures(reports) : warm, stores.main());
        state.ResumeTiming();
        if (!scene->build()) state.SkipWithError("the build did not finish");
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["reports"] = reports;
}

void BM_BuildScene(benchmark::State& state) { timeBuilds(state, false); }
BENCHMARK(BM_BuildScene)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_BuildSceneFirstStart(benchmark::State& state) { timeBuilds(state, true); }
BENCHMARK(BM_BuildSceneFirstStart)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
