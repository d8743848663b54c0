/*
 * Parses the command line, takes the lock on the data folder, seeds the shared random generator,
 * then runs the game either under a script with no window or in an SDL window. Both run functions
 * give their host a factory that also fills a pointer they own, and a pointer still null
 * afterwards means the document could not be made. The exit code is 2 for bad options, 1 for a
 * failed start, 0 after help or a finished window run, and the script runner's result for a
 * headless run.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "boot/LaunchOptions.h"
#include "core/Random.h"
#include "platform/app/HeadlessHost.h"
#include "platform/display/ErrorReporter.h"
#include "platform/script/ScriptRunner.h"
#include "platform/store/FolderLock.h"
#include "platform/store/StoreRegistry.h"
#include "ui/SceneNames.h"

#ifdef UMBRAFOLD_HAS_SDL
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SdlWindowApp.h"
#endif

namespace {

using game::GameDocument;
using game::LaunchOptions;

// The factory keeps references to both arguments, so it may only be called while the caller's
// options and pointer live; hostDocument calls it at once and does not store it. If the
// GameDocument constructor throws, `document` keeps its null value.
platform::AppHost::DocumentFactory documentFactory(const LaunchOptions& options,
                                                   std::shared_ptr<GameDocument>& document) {
    return [&options, &document](platform::AppHost& runtime) {
        document = std::make_shared<GameDocument>(runtime, options.buildTarget);
        return document;
    };
}

// A script names pictures and layers as the game's tables do. Every command that
// names an object resolves it first, a dump its root, so the table of names a dump
// writes is taken afresh for each one.
platform::ScriptHost scriptHost(platform::HeadlessHost& host, const std::shared_ptr<GameDocument>& document) {
    platform::ScriptHost script = host.scriptHost();
    // Both hooks share this one optional through the pointer, even when the std::function objects
    // are copied. resolve empties it and nameOf fills it at the first object asked for, so a dump
    // of many objects builds the table once.
    auto names = std::make_shared<std::optional<game::SceneNames>>();
    script.resolve = [document, names](const std::string& name) -> platform::DisplayObject* {
        names->reset();
        const game::GameRoot* root = document->root();
        return root ? root->find(name) : nullptr;
    };
    script.nameOf = [document, names](const platform::DisplayObject& object) {
        const game::GameRoot* root = document->root();
        if (!root) return std::string();
        if (!*names) names->emplace(root->sparr, root->img);
        return (**names)(object);
    };
    return script;
}

int runHeadless(const LaunchOptions& options) {
#ifdef UMBRAFOLD_HAS_SDL
    platform::HeadlessHost host(options.host,
                                platform::SdlMedia::headless(options.host, platform::ErrorReporter::report));
#else
    platform::HeadlessHost host(options.host);
#endif
    // Declared after the host, so this reference goes first, while the host still holds its own
    // until its destructor disposes the document.
    std::shared_ptr<GameDocument> document;
    host.app().hostDocument(documentFactory(options, document));
    if (!document) return 1;
    return platform::ScriptRunner(scriptHost(host, document)).runFile(options.scriptFile);
}

int runWindow(const LaunchOptions& options) {
#ifdef UMBRAFOLD_HAS_SDL
    try {
        platform::SdlWindowApp window(options.host);
        std::shared_ptr<GameDocument> document;
        window.app().hostDocument(documentFactory(options, document));
        if (!document) return 1;
        window.run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "umbrafold: %s\n", error.what());
        return 1;
    }
#else
    (void)options;
    std::fputs("umbrafold: this build has no window; run it with --headless --script FILE\n", stderr);
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "umbrafold: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    // Help is answered before the folder is locked or the generator seeded, so it needs neither.
    if (options->help) {
        std::fputs(LaunchOptions::usage(), stdout);
        return 0;
    }
    // The same fallback as in AppHost's constructor, so the folder locked here is the one the
    // stores use.
    const std::string folder =
        options->host.dataFolder.empty() ? platform::StoreRegistry::defaultFolder() : options->host.dataFolder;
    // Held in a local of main so that it outlives the whole run, including the destruction of the
    // host and its stores.
    const auto lock = platform::FolderLock::take(folder, error);
    if (!lock) {
        std::fprintf(stderr, "umbrafold: %s\n", error.c_str());
        return 1;
    }
    // What counts is whether a seed was given, not its value, so 0 is a seed like another. Seeding
    // comes before the document is built, so numbers drawn during its construction follow the seed
    // too.
    core::Random::shared().reseed(options->seed ? *options->seed : std::random_device{}());
    return options->headless ? runHeadless(*options) : runWindow(*options);
}
