/*
 * Paints queued pictures on a small pool of threads. paint() queues a job and returns a shared
 * future at once; run(), the loop of each thread, takes jobs from the front and fulfils their
 * promises. One mutex guards the queue, the busy count, the stop flag and the reports, and is
 * released during the painting itself. wake_ signals work or shutdown; idle_ tells finish() that
 * nothing is queued or in progress.
 */
#include "platform/texture/PlaceholderPainters.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace platform {

namespace {

// Four threads paint the first scene's pictures in a quarter of the time; more
// mostly wait on one another for the queue.
constexpr int kMostThreads = 4;

}  // namespace

int PlaceholderPainters::threadsFor(unsigned cores) {
    // A core count of 0, which the standard library gives when it cannot tell, becomes -1 and is
    // raised to 1; 4 cores give 3 threads and 16 give 4.
    return std::clamp(static_cast<int>(cores) - 1, 1, kMostThreads);
}

std::unique_ptr<PlaceholderPainters> PlaceholderPainters::make(const TextRasterizer& text, int threads) {
    if (threads <= 0) return nullptr;
    std::unique_ptr<PlaceholderPainters> painters(new PlaceholderPainters());
    for (int i = 0; i < threads; ++i) {
        auto own = text.another([raw = painters.get()](const std::string& message) { raw->report(message); });
        if (!own) return nullptr;
        painters->painters_.push_back(std::make_unique<Painter>(std::move(own)));
    }
    return painters;
}

PlaceholderPainters::~PlaceholderPainters() {
    {
        // The flag changes under the mutex so that a thread between its test and its sleep cannot
        // miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

Texture::PendingPixels PlaceholderPainters::paint(std::string name, Size size, std::optional<std::string> words,
                                                  std::optional<Look> look) {
    if (threads_.empty()) start();
    Job job{std::move(name), size, std::move(words), std::move(look), {}};
    // The future has to be taken before the job, with the promise in it, moves into the queue.
    Texture::PendingPixels pixels = job.pixels.get_future().share();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return pixels;
}

void PlaceholderPainters::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

std::vector<std::string> PlaceholderPainters::takeReports() {
    std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

void PlaceholderPainters::start() {
    // The threads keep references into painters_, so that vector must not change once they run.
    for (auto& painter : painters_) threads_.emplace_back([this, &painter] { run(*painter); });
}

void PlaceholderPainters::run(Painter& painter) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing is left to paint
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        std::shared_ptr<const Pixels> pixels;
        try {
            pixels = std::make_shared<const Pixels>(painter.art.paint(job.name, job.size, job.words,
                                                                        job.look ? &*job.look : nullptr));
        } catch (const std::exception& error) {
            // report() locks the mutex itself, so it may only be called while this thread has it
            // released.
            report("cannot paint the placeholder of " + job.name + ": " + error.what());
            pixels = std::make_shared<const Pixels>(job.size.width, job.size.height);
        }
        // Fulfilled before busy_ drops, so the pixels of every finished job are ready when
        // finish() returns.
        job.pixels.set_value(std::move(pixels));
        lock.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
}

void PlaceholderPainters::report(std::string message) {
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(message));
}

}  // namespace platform
