/*
 * Builds the SDL implementations of text, picture loading and screenshots that a host is given.
 */
#include "platform/sdl/SdlMedia.h"

#include "platform/sdl/PngFrameCapture.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/TtfTextRasterizer.h"

namespace platform {

std::shared_ptr<TextRasterizer> SdlMedia::text(const HostSettings& settings, const core::ErrorSink& report) {
    return std::make_shared<TtfTextRasterizer>(FontLocator().locate(settings.latinFont, settings.cjkFont), report);
}

// The text comes from the same function the window can use, so both pick their fonts alike. The
// capture makes no renderer until its first shot.
HeadlessHost::Media SdlMedia::headless(const HostSettings& settings, const core::ErrorSink& report) {
    HeadlessHost::Media media;
    media.text = text(settings, report);
    media.images = std::make_shared<SdlImageLoader>();
    media.capture = std::make_unique<PngFrameCapture>();
    return media;
}

}  // namespace platform
