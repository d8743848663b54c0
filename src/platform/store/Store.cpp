#include "platform/store/Store.h"

#include <chrono>

#include "core/ValueJson.h"

namespace platform {

Store::Store(std::string name, std::string folder, std::shared_ptr<FileSystem> files, core::ErrorSink report)
    : name_(std::move(name)), folder_(std::move(folder)), files_(std::move(files)), report_(std::move(report)) {
    load();
}

std::string Store::path() const { return folder_ + "/" + name_ + ".json"; }

std::string Store::backupPath() const { return folder_ + "/" + name_ + ".json.bak"; }

void Store::load() {
    try {
        files_->createDirectories(folder_);
    } catch (const FileSystemError& e) {
        report_(std::string("store ") + name_ + ": " + e.what());
    }
    if (tryLoad(path(), "file")) return;
    if (files_->exists(backupPath())) {
        report_("store " + name_ + ": using the backup " + backupPath());
        tryLoad(backupPath(), "backup");
    }
}

// True when the file held a store; a file that is there but unusable is kept aside.
bool Store::tryLoad(const std::string& file, const char* role) {
    if (!files_->exists(file)) return false;
    try {
        core::Value loaded = core::ValueJson::read(files_->readFile(file));
        if (!loaded.isObject()) throw core::GameError("the saved data is not a keyed object");
        data_ = loaded;
        return true;
    } catch (const std::exception& e) {
        report_("store " + name_ + ": the " + role + " " + file + " cannot be used (" + e.what() + ")");
        keepAside(file);
        return false;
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

bool Store::flush() {
    core::ValueJson::Written written;
    try {
        written = core::ValueJson::write(data_);
        writeFile(written.text);
    } catch (const std::exception& e) {
        report_("store " + name_ + ": flush failed, the data stays in memory (" + e.what() + ")");
        return false;
    }
    if (written.nonFinite > 0) {
        report_("store " + name_ + ": " + std::to_string(written.nonFinite) + " number(s) that were not finite saved as null");
    }
    return true;
}

// Temporary file in the same folder, synced, then renamed over the old file, which
// becomes the backup: at every moment the folder holds a whole old or new store.
void Store::writeFile(const std::string& text) {
    std::string temporary = path() + ".tmp";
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
    if (files_->exists(path())) files_->rename(path(), backupPath());
    files_->rename(temporary, path());
    files_->syncDirectory(folder_);
}

}  // namespace platform
