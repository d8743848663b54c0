#pragma once

#include <memory>

#include "core/GameError.h"
#include "platform/app/HeadlessHost.h"
#include "platform/app/HostSettings.h"
#include "platform/render/TextRasterizer.h"

namespace platform {

// The SDL build's text, pictures and screenshots, for the window and for headless
// runs alike.
class SdlMedia {
public:
    // TrueType text with the fonts the settings, the environment or the font folders give.
    static std::shared_ptr<TextRasterizer> text(const HostSettings& settings, const core::ErrorSink& report);
    // Text, PNG pictures and PNG screenshots for a headless host.
    static HeadlessHost::Media headless(const HostSettings& settings, const core::ErrorSink& report);
};

}  // namespace platform
