#include "platform/store/Store.h"

#include <algorithm>
#include <chrono>

#include "core/SafeText.h"
#include "core/ValueJson.h"

namespace platform {

Store::Store(std::string name, std::string folder, std::shared_ptr<FileSystem> files, core::ErrorSink report)
    : name_(std::move(name)), folder_(std::move(folder)), files_(std::move(files)), report_(std::move(report)) {
    load();
}

Store::~Store() { finishWrites(); }

std::string Store::path() const { return folder_ + "/" + name_ + ".json"; }

std::string Store::backupPath() const { return folder_ + "/" + name_ + ".json.bak"; }

void Store::load() {
    try {
        files_->createDirectories(folder_);
    } catch (const FileSystemError& e) {
        report_(std::string("store ") + name_ + ": " + e.what());
    }
    const bool saved = files_->exists(path()) || files_->exists(backupPath());
    if (tryLoad(path(), "file")) return;
    if (files_->exists(backupPath())) {
        report_("store " + name_ + ": using the backup " + backupPath());
        if (tryLoad(backupPath(), "backup")) return;
    }
    if (saved) report_("store " + name_ + ": no saved copy could be used; it starts empty, its settings at their defaults");
}

// A whole copy of the store in a file, or a GameError / FileSystemError saying why not.
Store::Copy Store::readCopy(const std::string& file) const {
    const std::string bytes = files_->readFile(file, kMaxFileBytes);
    try {
        core::ValueJson::Stamped loaded = core::ValueJson::readStamped(bytes, kGenerationName);
        if (!loaded.value.isObject()) throw core::GameError("the saved data is not a keyed object");
        return {std::move(loaded.value), loaded.stamp};
    } catch (const core::GameError& e) {
        throw core::GameError(std::string(e.what()) + "; the file begins: " + core::SafeText::of(bytes));
    }
}

// True when the file held a store; a file that is there but unusable is kept aside.
bool Store::tryLoad(const std::string& file, const char* role) {
    if (!files_->exists(file)) return false;
    try {
        Copy copy = readCopy(file);
        data_ = copy.data;
        generation_ = copy.generation;
        return true;
    } catch (const std::exception& e) {
        report_("store " + name_ + ": the " + role + " " + file + " cannot be used (" + e.what() + ")");
        keepAside(file);
        return false;
    }
}

Store::Copy Store::previousCopy(std::string& problem) {
    finishWrites();
    problem.clear();
    if (!files_->exists(backupPath())) return {};
    try {
        return readCopy(backupPath());
    } catch (const std::exception& e) {
        problem = e.what();
        return {};
    }
}

void Store::keepAside(const std::string& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::string aside = file + ".corrupt-" + std::to_string(stamp);
    try {
        files_->rename(file, aside);
        report_("store " + name_ + ": kept the unusable file as " + aside);
    } catch (const FileSystemError& e) {
        report_("store " + name_ + ": " + e.what());
    }
}

void Store::raiseGeneration(std::int64_t generation) { generation_ = std::max(generation_, generation); }

bool Store::flush() {
    if (holds_ == 0) return flushAs(generation_ + 1);
    heldFlush_ = true;
    return true;
}

void Store::release() {
    if (--holds_ > 0 || !heldFlush_) return;
    heldFlush_ = false;
    flush();
}

// The write in the background counts on from the generation before the one it takes,
// under a hold as well.
void Store::flushInBackgroundAs(const std::string& key, const core::Value& value, std::int64_t generation) {
    generation_ = generation - 1;
    flushInBackground(key, value);
}

bool Store::flushAs(std::int64_t generation) {
    finishWrites();
    const bool written = writeGeneration(data_, generation, report_);
    if (written) generation_ = generation;
    if (writeListener_) writeListener_(written);
    return written;
}

// The write shares with the game's thread only containers that nothing changes while
// it runs (the copy under the key, changed in place only once no write holds it, and
// the last write's copies, which the store alone holds) and texts, which never change.
// The game's thread still counts references to those containers and keeps their twins
// (Value::deepCopyInto); the writer's thread reads their entries, never a count or a
// twin, and what it wrote is released on the game's thread.
void Store::flushInBackground(const std::string& key, const core::Value& value) {
    reportWrites();
    // The copy is made in the one the key holds, once nothing else holds it: neither
    // the last write, which has been reported by now unless it is still running, nor
    // anyone who took it from the store. A turn then allocates and releases no more than
    // what changed shape since the last.
    core::Value copy = data_.get(key);
    data_.set(key, core::Value());
    value.deepCopyInto(copy);
    data_.set(key, copy);
    if (holds_ > 0) {
        heldFlush_ = true;
        return;
    }
    if (!writer_) {
        writer_ = std::make_unique<StoreWriter>([this](const core::Value& snapshot, std::int64_t generation) {
            std::vector<std::string> reports;
            const bool written =
                writeGeneration(snapshot, generation, [&reports](const std::string& r) { reports.push_back(r); });
            if (!written) ++failedBehind_;
            lastBehind_ = written ? Behind::landed : Behind::failed;
            return reports;
        });
    }
    // The last write's copies are kept but for the key's: only the write holds that one.
    core::Value snapshot = core::Value::object();
    core::Value others = core::Value::object();
    for (const auto& [name, member] : data_.membersView()) {
        if (name == key) {
            snapshot.members().emplace(name, member);
            continue;
        }
        const core::Value copy = member.deepCopySharing(lastWrite_.get(name));
        snapshot.members().emplace(name, copy);
        others.members().emplace(name, copy);
    }
    lastWrite_ = others;
    writer_->submit(std::move(snapshot), generation_ + 1);
    ++generation_;
}

void Store::reportWrites() {
    if (!writer_) return;
    for (const std::string& report : writer_->takeReports()) report_(report);
    const bool failed = failedBehind_.exchange(0) > 0;
    const bool landedLast = lastBehind_.exchange(Behind::none) == Behind::landed;
    if (!writeListener_) return;
    if (failed) writeListener_(false);
    if (landedLast) writeListener_(true);
}

void Store::finishWrites() {
    if (!writer_) return;
    writer_->finish();
    reportWrites();
}

bool Store::writeGeneration(const core::Value& data, std::int64_t generation, const core::ErrorSink& report) const {
    core::ValueJson::Written written;
    try {
        written = core::ValueJson::writeStamped(data, kGenerationName, generation);
        writeFile(written.text, report);
    } catch (const std::exception& e) {
        report("store " + name_ + ": flush failed, the data stays in memory (" + e.what() + ")");
        return false;
    }
    if (written.nonFinite > 0) {
        report("store " + name_ + ": " + std::to_string(written.nonFinite) + " number(s) that were not finite saved as null");
    }
    return true;
}

// Temporary file in the same folder, synced, then renamed over the old file, which
// stays where it is until then: the backup is a second name for it, so at every
// moment the store's own file holds a whole old or new store, and a kill never sends
// the next start to the backup, one save older. A step that fails takes the temporary
// file with it, so no half-written file waits beside the store for the next flush.
void Store::writeFile(const std::string& text, const core::ErrorSink& report) const {
    const std::string temporary = path() + ".tmp";
    try {
        writeTemporary(temporary, text);
        if (files_->exists(path())) {
            files_->remove(backupPath());
            files_->link(path(), backupPath());
        }
        files_->rename(temporary, path());
        files_->syncDirectory(folder_);
    } catch (...) {
        try {
            files_->remove(temporary);
        } catch (const FileSystemError& e) {
            report("store " + name_ + ": " + e.what());
        }
        throw;
    }
}

void Store::writeTemporary(const std::string& temporary, const std::string& text) const {
    FileSystem::Handle handle = files_->openForWrite(temporary);
    try {
        files_->write(handle, text);
        files_->sync(handle);
    } catch (...) {
        try {
            files_->close(handle);
        } catch (const FileSystemError&) {
        }
        throw;
    }
    files_->close(handle);
}

}  // namespace platform
