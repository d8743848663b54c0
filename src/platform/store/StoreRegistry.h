#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/GameError.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Store.h"

namespace platform {

// Gives one Store object per name, so every holder sees the others' writes at once.
class StoreRegistry {
public:
    StoreRegistry(std::string folder, core::ErrorSink report, std::shared_ptr<FileSystem> files = nullptr);

    // A name maps to "<folder>/<name>.json"; only letters, digits, '_' and '-' are
    // accepted, so no stored or typed value can steer the path. Throws GameError.
    Store& open(const std::string& name);

    const std::string& folder() const { return folder_; }
    // Each store's background writes finished since the last call, reported; never waits.
    void reportWrites();

    // $XDG_DATA_HOME/umbrafold, else ~/.local/share/umbrafold, else ./umbrafold-data.
    static std::string defaultFolder();

private:
    std::string folder_;
    core::ErrorSink report_;
    std::shared_ptr<FileSystem> files_;
    std::map<std::string, std::unique_ptr<Store>> stores_;
};

}  // namespace platform
