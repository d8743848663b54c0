/*
 * Gives screen builders their services and layers, throwing a GameError when a service is missing
 * rather than dereferencing a null pointer.
 */
#include "ui/BuildContext.h"

#include <memory>

#include "core/GameError.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

ImageFactory& BuildContext::images() const {
    if (!sysinfo_.images) throw core::GameError("the scene is built without an image factory");
    return *sysinfo_.images;
}

NumberWidgets& BuildContext::numbers() const {
    if (!sysinfo_.numbers) throw core::GameError("the scene is built without number widgets");
    return *sysinfo_.numbers;
}

platform::Container& BuildContext::addLayer(const std::string& key, const std::string& parent, Start start) const {
    platform::Container& host = sparr_.at(parent);
    auto layer = std::make_shared<platform::Container>();
    // Visibility is set before the layer joins its parent, so a hidden layer is never attached
    // while shown.
    layer->setVisible(start == Start::Shown);
    host.addChild(layer);
    sparr_.set(key, layer);
    return *layer;
}

}  // namespace game
