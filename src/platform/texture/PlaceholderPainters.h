#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"
#include "platform/texture/PlaceholderArt.h"
#include "platform/texture/SizeTable.h"

namespace platform {

// Paints placeholder pictures on threads of their own, so that a scene's first
// build does not wait for every word to be shaped and drawn: the build takes each
// picture's size at once and its pixels once a thread has painted them. Every
// thread has its own text rasterizer and its own layouts, and paints each picture
// exactly as the owner's thread would. The threads start with the first picture.
class PlaceholderPainters {
public:
    // Threads for a machine of this many cores: one stays free for the game.
    static int threadsFor(unsigned cores);

    // Null when `text` cannot be shared out to other threads or `threads` is not positive.
    static std::unique_ptr<PlaceholderPainters> make(const TextRasterizer& text, int threads);
    // Paints everything asked for first, since textures may still wait for it.
    ~PlaceholderPainters();
    PlaceholderPainters(const PlaceholderPainters&) = delete;
    PlaceholderPainters& operator=(const PlaceholderPainters&) = delete;

    // The pixels will be exactly `size`, blank if painting fails (which is reported).
    Texture::PendingPixels paint(std::string name, Size size, std::optional<std::string> words,
                                 std::optional<Look> look = std::nullopt);
    // Returns once every picture asked for is painted.
    void finish();
    // What the threads reported so far, oldest first.
    std::vector<std::string> takeReports();

private:
    struct Job {
        std::string name;
        Size size;
        std::optional<std::string> words;
        std::optional<Look> look;
        std::promise<std::shared_ptr<const Pixels>> pixels;
    };
    struct Painter {
        std::unique_ptr<TextRasterizer> text;
        PlaceholderArt art;
        explicit Painter(std::unique_ptr<TextRasterizer> own) : text(std::move(own)), art(*text) {}
    };

    PlaceholderPainters() = default;
    void start();
    void run(Painter& painter);
    void report(std::string message);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::string> reports_;
    std::vector<std::unique_ptr<Painter>> painters_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
