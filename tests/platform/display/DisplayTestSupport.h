#pragma once

#include "support/ErrorReporterGuard.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ErrorReporter.h"
#include "platform/render/Texture.h"

namespace platform::testing {

// A texture of the given size with opaque white pixels.
inline std::shared_ptr<const Texture> texture(const std::string& name, int width, int height) {
    auto pixels = std::make_shared<Pixels>();
    pixels->width = width;
    pixels->height = height;
    pixels->rgba.assign(static_cast<std::size_t>(width * height * 4), 0xFF);
    return std::make_shared<Texture>(name, pixels);
}

// Collects what the platform reports while it lives, then puts the default back.
class CapturedReports {
public:
    std::vector<std::string> messages;

private:
    game::test::ErrorReporterGuard guard_{[this](const std::string& message) { messages.push_back(message); }};
};

}  // namespace platform::testing
