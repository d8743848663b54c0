#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/GameError.h"
#include "platform/display/Container.h"

namespace game {

// The table of named layers (and of number widgets' containers). Entries are
// handles: a layer taken off the stage stays valid while the table names it.
class SpArr {
public:
    using Layer = std::shared_ptr<platform::Container>;

    // Storing under a name overwrites whatever was there.
    void set(const std::string& name, Layer layer) { layers_[name] = std::move(layer); }
    bool has(const std::string& name) const { return layers_.contains(name); }
    // Null when no layer has the name.
    Layer get(const std::string& name) const {
        auto it = layers_.find(name);
        return it == layers_.end() ? nullptr : it->second;
    }
    // The layer, or GameError: using a layer that does not exist fails the step.
    platform::Container& at(const std::string& name) const {
        auto it = layers_.find(name);
        if (it == layers_.end() || !it->second) throw core::GameError("no layer named '" + name + "'");
        return *it->second;
    }
    void erase(const std::string& name) { layers_.erase(name); }
    const std::map<std::string, Layer>& entries() const { return layers_; }

private:
    std::map<std::string, Layer> layers_;
};

}  // namespace game
