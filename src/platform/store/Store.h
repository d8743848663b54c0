#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "core/Value.h"
#include "platform/store/FileSystem.h"
#include "platform/store/StoreWriter.h"

namespace platform {

// One persisted key-value store: a live object in memory, written as one JSON file.
// A flush replaces the file atomically and keeps the previous one as a backup; a
// failed flush is reported, leaves no partial file behind, and the data waits in
// memory for the next one.
//
// Each file carries a generation beside the keys, counted up by every flush, so that
// of two copies of a store's data the newer can be told. It is no key: the data
// never shows it.
class Store {
public:
    // The name the generation has in the file; no key of the data can take it.
    static constexpr const char* kGenerationName = "$generation";
    // A store file of the game is far smaller; a longer one is refused unread.
    static constexpr std::size_t kMaxFileBytes = 8u << 20;

    // A whole copy of the data as a file holds it.
    struct Copy {
        core::Value data;  // undefined when there is no usable copy
        std::int64_t generation = 0;
    };

    Store(std::string name, std::string folder, std::shared_ptr<FileSystem> files, core::ErrorSink report);
    // Finishes the writes made in the background first.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& name() const { return name_; }
    // The live object: every holder of this store reads and writes the same one.
    core::Value data() const { return data_; }
    // The generation of the data as last loaded or flushed (0 for a store never saved).
    std::int64_t generation() const { return generation_; }

    // While one lives, the store's flushes wait, and the last to end makes the one
    // write they stand for: an operation that saves in several steps leaves on the disk
    // the data of before it or of after it, never of halfway.
    class Hold {
    public:
        explicit Hold(Store& store) : store_(store) { ++store_.holds_; }
        ~Hold() { store_.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Store& store_;
    };

    // Writes the whole present content as the next generation; true when it reached
    // the disk. A write still running in the background finishes first. Under a hold
    // it only marks the data for the hold's write, and says true.
    bool flush();
    // Writes it as the given generation: a copy of another store's data takes that
    // store's count.
    bool flushAs(std::int64_t generation);
    // Sets `key` to a copy of `value`, then writes the whole content as the next
    // generation on the store's own thread, so the caller waits for neither the saved
    // form nor the disk. The copy is made in the one the store holds under `key`
    // (Value::deepCopyInto), and the write's copies of the other keys onto the last
    // write's (Value::deepCopySharing), so that each costs what has changed since. The
    // write reads only those copies: a copy is changed in place only once nothing else
    // holds it, neither a write nor anyone who took it from the store.
    // Writes keep their order, and a later flush, close or load sees the newest data.
    // A crash before the write lands costs that write, never the copy on the disk
    // before it. A failure is reported with the next call on the store, or from
    // `reportWrites`. Under a hold the key is set and the hold's write takes it.
    void flushInBackground(const std::string& key, const core::Value& value);
    // The same, written as the given generation: a copy of another store's data takes
    // that store's count.
    void flushInBackgroundAs(const std::string& key, const core::Value& value, std::int64_t generation);
    // Whether a write handed to the store's thread has yet to land; never waits.
    bool writing() const { return writer_ && writer_->writing(); }
    // Reports the background writes finished since the last call; never waits.
    void reportWrites();
    // Hears, on the game's thread, whether each flush reached the disk, and of the
    // writes in the background when they are reported: of a failure among them, and
    // then of the last one if it reached the disk. One listener; null for none.
    using WriteListener = std::function<void(bool written)>;
    void setWriteListener(WriteListener listener) { writeListener_ = std::move(listener); }
    // Counts on from at least `generation`: after this store took data of another
    // copy, its own next flush is newer than that copy.
    void raiseGeneration(std::int64_t generation);
    // Ends a batch of writes: a write in the background has reached the disk (or
    // been reported) when it returns. The data lives in memory, so the store stays
    // usable: reads give what was written and later writes and flushes work as before.
    void close() { finishWrites(); }

    // The backup file, one flush older than the store, read afresh. A missing or
    // unusable file gives no data; why it is unusable goes to `problem`.
    Copy previousCopy(std::string& problem);

    std::string path() const;
    std::string backupPath() const;

private:
    void load();
    bool tryLoad(const std::string& path, const char* role);
    Copy readCopy(const std::string& path) const;
    void keepAside(const std::string& path);
    // The saved form of `data` written as `generation`; what goes wrong goes to `report`.
    // Touches nothing of the store that changes, so the writer's thread may run it.
    bool writeGeneration(const core::Value& data, std::int64_t generation, const core::ErrorSink& report) const;
    void writeFile(const std::string& text, const core::ErrorSink& report) const;
    void writeTemporary(const std::string& temporary, const std::string& text) const;
    void finishWrites();
    void release();

    std::string name_;
    std::string folder_;
    std::shared_ptr<FileSystem> files_;
    core::ErrorSink report_;
    core::Value data_ = core::Value::object();
    std::int64_t generation_ = 0;
    int holds_ = 0;
    bool heldFlush_ = false;  // a flush asked for under a hold
    WriteListener writeListener_;
    std::atomic<int> failedBehind_{0};      // background writes failed since the last report
    enum class Behind { none, landed, failed };
    std::atomic<Behind> lastBehind_{Behind::none};  // how the last of them to finish ended
    core::Value lastWrite_ = core::Value::object();  // the last of them's copies but the key's; only the store holds it
    std::unique_ptr<StoreWriter> writer_;  // made by the first write in the background
};

}  // namespace platform
