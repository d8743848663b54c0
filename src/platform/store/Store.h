#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameError.h"
#include "core/Value.h"
#include "platform/store/FileSystem.h"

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

    const std::string& name() const { return name_; }
    // The live object: every holder of this store reads and writes the same one.
    core::Value data() const { return data_; }
    // The generation of the data as last loaded or flushed (0 for a store never saved).
    std::int64_t generation() const { return generation_; }

    // Writes the whole present content as the next generation; true when it reached
    // the disk.
    bool flush() { return flushAs(generation_ + 1); }
    // Writes it as the given generation: a copy of another store's data takes that
    // store's count.
    bool flushAs(std::int64_t generation);
    // Counts on from at least `generation`: after this store took data of another
    // copy, its own next flush is newer than that copy.
    void raiseGeneration(std::int64_t generation);
    // Ends a batch of writes. The data lives in memory, so the store stays usable:
    // reads give what was written and later writes and flushes work as before.
    void close() {}

    // The backup file, one flush older than the store, read afresh. A missing or
    // unusable file gives no data; why it is unusable goes to `problem`.
    Copy previousCopy(std::string& problem) const;

    std::string path() const;
    std::string backupPath() const;

private:
    void load();
    bool tryLoad(const std::string& path, const char* role);
    Copy readCopy(const std::string& path) const;
    void keepAside(const std::string& path);
    void writeFile(const std::string& text);
    void writeTemporary(const std::string& temporary, const std::string& text);

    std::string name_;
    std::string folder_;
    std::shared_ptr<FileSystem> files_;
    core::ErrorSink report_;
    core::Value data_ = core::Value::object();
    std::int64_t generation_ = 0;
};

}  // namespace platform
