/*
 * Hands out stores by checked name: a request passes the name test, then finds its entry in the
 * map or creates one that shares the registry's folder, file system and error sink.
 */
#include "platform/store/StoreRegistry.h"

#include <cstdlib>

#include "platform/store/PosixFileSystem.h"

namespace platform {

namespace {
bool isSafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        // Neither '.' nor '/' passes, so "../x" fails at its first character.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
}  // namespace

StoreRegistry::StoreRegistry(std::string folder, core::ErrorSink report, std::shared_ptr<FileSystem> files)
    : folder_(std::move(folder)),
      report_(std::move(report)),
      files_(files ? std::move(files) : std::make_shared<PosixFileSystem>()) {}

Store& StoreRegistry::open(const std::string& name) {
    if (!isSafeName(name)) throw core::GameError("refused store name '" + name + "'");
    auto it = stores_.find(name);
    if (it == stores_.end()) {
        // The map holds pointers, so a reference handed out earlier stays valid while more stores
        // are added.
        it = stores_.emplace(name, std::make_unique<Store>(name, folder_, files_, report_)).first;
    }
    return *it->second;
}

void StoreRegistry::reportWrites() {
    for (auto& [name, store] : stores_) store->reportWrites();
}

std::string StoreRegistry::defaultFolder() {
    // A variable that is set but empty counts as unset, which avoids a folder at the root such as
    // "/umbrafold".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/umbrafold";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/umbrafold";
    return "umbrafold-data";
}

}  // namespace platform
