#include "ui/SceneNames.h"

namespace game {

SceneNames::SceneNames(const SpArr& sparr, const Img& img) {
    // Layers first: emplace keeps the first name an object gets.
    for (const auto& [key, layer] : sparr.entries()) names_.emplace(layer.get(), key);
    for (const auto& [key, object] : img.entries()) names_.emplace(object.get(), key);
}

std::string SceneNames::operator()(const platform::DisplayObject& object) const {
    auto it = names_.find(&object);
    return it == names_.end() ? std::string() : it->second;
}

}  // namespace game
