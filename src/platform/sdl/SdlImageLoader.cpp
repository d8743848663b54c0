#include "platform/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include "platform/sdl/SdlPixels.h"

namespace platform {

std::optional<Pixels> SdlImageLoader::load(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    std::optional<Pixels> pixels = SdlPixels::fromSurface(loaded, error);
    SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace platform
