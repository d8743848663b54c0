#pragma once

#include <memory>
#include <string>

#include "core/GameError.h"
#include "core/Value.h"
#include "platform/store/FileSystem.h"

namespace platform {

// One persisted key-value store: a live object in memory, written as one JSON file.
// A flush replaces the file atomically and keeps the previous one as a backup; a
// failed flush is reported and the data waits in memory for the next one.
class Store {
public:
    Store(std::string name, std::string folder, std::shared_ptr<FileSystem> files, core::ErrorSink report);

    const std::string& name() const { return name_; }
    // The live object: every holder of this store reads and writes the same one.
    core::Value data() const { return data_; }

    // Writes the whole present content; true when it reached the disk.
    bool flush();
    // Ends a batch of writes. The data lives in memory, so the store stays usable:
    // reads give what was written and later writes and flushes work as before.
    void close() {}

    std::string path() const;
    std::string backupPath() const;

private:
    void load();
    bool tryLoad(const std::string& path, const char* role);
    void keepAside(const std::string& path);
    void writeFile(const std::string& text);

    std::string name_;
    std::string folder_;
    std::shared_ptr<FileSystem> files_;
    core::ErrorSink report_;
    core::Value data_ = core::Value::object();
};

}  // namespace platform
