#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/BuildContext.h"
#include "ui/NumberWidgets.h"
#include "ui/PanelPattern.h"
#include "ui/UiFixture.h"

namespace game::test {

// A panel layer on a phone screen (540 x 960 unless told, scale 1.5), with the number
// widgets a panel build needs. Places are read back in design pixels.
class PanelBuildFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen(540, 960);
    }

    void screen(int width, int height) {
        useScreen(width, height);
        sysinfo.numbers = std::make_shared<NumberWidgets>();
    }

    BuildContext context() { return BuildContext(img, sysinfo, sparr); }

    // A picture's or button's top-left corner and right edge.
    double left(const std::string& key) const { return img.at(key).x() / sysinfo.scale; }
    double top(const std::string& key) const { return img.at(key).y() / sysinfo.scale; }
    double right(const std::string& key) const {
        return (img.at(key).x() + img.at(key).width()) / sysinfo.scale;
    }
    double centreX(const std::string& key) const { return (left(key) + right(key)) / 2; }
    // A number widget's place: its container's.
    double numberLeft(const std::string& key) const { return sparr.at(key).x() / sysinfo.scale; }
    double numberTop(const std::string& key) const { return sparr.at(key).y() / sysinfo.scale; }
    // F as the panel reads it from its frame.
    int line(const std::string& frame) const { return PanelPattern::referenceLine(img.at(frame), sysinfo.scale); }

    std::string textureOf(const std::string& key) const { return img.at(key).textureName(); }
    std::string middleOf(const std::string& button) const { return textureOf(button + "buttonmiddle"); }
    const platform::Button& button(const std::string& key) const { return img.as<platform::Button>(key); }
    // Drawing order inside the element's layer.
    int orderOf(const std::string& key, const std::string& layerKey) const {
        return sparr.at(layerKey).getChildIndex(img.get(key).get());
    }
    int numberOrder(const std::string& key, const std::string& layerKey) const {
        return sparr.at(layerKey).getChildIndex(sparr.get(key).get());
    }
};

}  // namespace game::test
