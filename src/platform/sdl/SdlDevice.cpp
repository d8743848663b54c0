/*
 * Asks SDL for the window's size at every call, so a resize shows at the next query.
 */
#include "platform/sdl/SdlDevice.h"

namespace platform {

int SdlDevice::screenWidth() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width;
}

int SdlDevice::screenHeight() const {
    int height = 0;
    SDL_GetWindowSize(window_, nullptr, &height);
    return height;
}

}  // namespace platform
