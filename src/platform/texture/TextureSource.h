#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/GameError.h"
#include "platform/app/AssetFolder.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"
#include "platform/texture/ImageLoader.h"
#include "platform/texture/LookTable.h"
#include "platform/texture/PlaceholderArt.h"
#include "platform/texture/PlaceholderPainters.h"
#include "platform/texture/SizeTable.h"
#include "platform/texture/TextTable.h"

namespace platform {

// Every picture of the game by name. A name gives the same Texture object every
// time, so pictures compare textures by identity. `assets/<name>.png` is the art
// when it exists; until then a placeholder is drawn, sized by the tables in `assets/sizes/`,
// shaped by those in `assets/looks/` and, for a text picture, saying what
// `assets/text/<language>` gives for the name (for a picture with a look, its caption).
class TextureSource {
public:
    // `language` is "eng" or "chn", the game's language setting; anything else is
    // reported and read as "eng". `images` may be null: placeholders only;
    // `text` may be null: the built-in bitmap face. Placeholders are painted on
    // `painters` threads of their own where the text can be shared out to them,
    // else here.
    TextureSource(AssetFolder assets, std::string language, std::shared_ptr<TextRasterizer> text,
                  std::shared_ptr<ImageLoader> images, core::ErrorSink report,
                  int painters = PlaceholderPainters::threadsFor(std::thread::hardware_concurrency()));

    // Throws core::GameError for a name that is not [A-Za-z0-9+_-]+.
    std::shared_ptr<const Texture> getTexture(const std::string& name);
    // The picture `name` as the game shows it as `variant` ("neutral": a building of
    // neither side's), for a picture whose look depends on where it stands:
    // `assets/<name>+<variant>.png` when it exists, else a placeholder of the look
    // `<name>+<variant>`; with neither, getTexture(name) itself. The texture carries the
    // picture's own name. Throws core::GameError as getTexture does, for either word.
    std::shared_ptr<const Texture> getTexture(const std::string& name, const std::string& variant);
    // Returns once every placeholder asked for is painted.
    void finishPainting();

    static bool isValidName(std::string_view name);
    const std::string& language() const { return language_; }

private:
    std::shared_ptr<const Pixels> loadArt(const std::string& name);
    std::shared_ptr<const Texture> placeholder(const std::string& name, const Look* look);
    void deliverPainterReports();

    AssetFolder assets_;
    std::string language_;
    std::shared_ptr<TextRasterizer> text_;
    std::shared_ptr<ImageLoader> images_;
    core::ErrorSink report_;
    SizeTable sizes_;
    LookTable looks_;
    TextTable words_;
    PlaceholderArt art_;
    std::unique_ptr<PlaceholderPainters> painters_;  // null: placeholders are painted here
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> variants_;  // by "<name>+<variant>"
};

}  // namespace platform
