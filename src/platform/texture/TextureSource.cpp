/*
 * Finds or makes the texture for a name and keeps it, so later requests return the same object.
 * getTexture() tries the cache, then the art file through loadArt(), then placeholder(), which
 * paints at once or queues the work on the painter threads. Messages from those threads wait until
 * the next getTexture() or finishPainting() passes them to the error sink, on the caller's own
 * thread.
 */
#include "platform/texture/TextureSource.h"

#include <system_error>

#include "platform/texture/BitmapTextRasterizer.h"

namespace platform {

namespace {

std::string checkedLanguage(std::string language, const core::ErrorSink& report) {
    if (language == "eng" || language == "chn") return language;
    if (report) report("unknown text language '" + language + "'; using eng");
    return "eng";
}

}  // namespace

// Members are initialised in the order the class declares them, and that order matters: language_
// is checked while `report` still holds the sink, the tables need assets_ and report_ (words_ also
// language_), and art_ and painters_ need text_.
TextureSource::TextureSource(AssetFolder assets, std::string language, std::shared_ptr<TextRasterizer> text,
                             std::shared_ptr<ImageLoader> images, core::ErrorSink report, int painters)
    : assets_(std::move(assets)),
      language_(checkedLanguage(std::move(language), report)),
      text_(text ? std::move(text) : std::make_shared<BitmapTextRasterizer>()),
      images_(std::move(images)),
      report_(std::move(report)),
      sizes_(SizeTable::load((assets_.root() / "sizes").string(), report_)),
      looks_(LookTable::load((assets_.root() / "looks").string(), report_)),
      words_(TextTable::load((assets_.root() / "text" / language_).string(), report_)),
      art_(*text_),
      painters_(PlaceholderPainters::make(*text_, painters)) {}

bool TextureSource::isValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // With no dot or slash among these, the path that loadArt() builds names an entry directly
        // in the asset root.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<const Texture> TextureSource::getTexture(const std::string& name) {
    deliverPainterReports();
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (!isValidName(name)) throw core::GameError("refused texture name '" + name + "'");

    std::shared_ptr<const Texture> texture;
    if (std::shared_ptr<const Pixels> art = loadArt(name)) {
        texture = std::make_shared<const Texture>(name, std::move(art));
    } else {
        texture = placeholder(name, looks_.lookup(name));
    }
    textures_.emplace(name, texture);
    return texture;
}

std::shared_ptr<const Texture> TextureSource::getTexture(const std::string& name, const std::string& variant) {
    deliverPainterReports();
    // Kept apart from textures_ because the same key can be a plain name:
    // getTexture("gate+neutral") gives a texture named "gate+neutral", getTexture("gate",
    // "neutral") one named "gate".
    const std::string key = name + "+" + variant;
    if (auto it = variants_.find(key); it != variants_.end()) return it->second;
    if (!isValidName(name) || !isValidName(variant)) {
        throw core::GameError("refused texture name '" + name + "' as '" + variant + "'");
    }

    std::shared_ptr<const Texture> texture;
    if (std::shared_ptr<const Pixels> art = loadArt(key)) {
        texture = std::make_shared<const Texture>(name, std::move(art));
    } else if (const Look* look = looks_.lookupExact(key)) {
        texture = placeholder(name, look);
    } else {
        // The same object ends up in both maps, so the variant and the plain picture compare as
        // identical.
        texture = getTexture(name);
    }
    variants_.emplace(key, texture);
    return texture;
}

void TextureSource::finishPainting() {
    // Waiting comes first: a painter stores its message before its job counts as done, so those of
    // the last pictures are delivered too.
    if (painters_) painters_->finish();
    deliverPainterReports();
}

std::shared_ptr<const Texture> TextureSource::placeholder(const std::string& name, const Look* look) {
    const Size size = sizes_.lookup(name);
    std::optional<std::string> words;
    // A captioned look appends its captionFrom to the name: "gate" with "_big" looks up
    // "gate_big". A look that is not captioned gets no words at all.
    if (!look || look->captioned) words = words_.lookup(look ? name + look->captionFrom : name);
    if (!painters_) {
        return std::make_shared<const Texture>(name,
                                               std::make_shared<const Pixels>(art_.paint(name, size, words, look)));
    }
    std::optional<Look> own = look ? std::optional<Look>(*look) : std::nullopt;
    return std::make_shared<const Texture>(name, size.width, size.height,
                                           painters_->paint(name, size, std::move(words), std::move(own)));
}

void TextureSource::deliverPainterReports() {
    if (!painters_ || !report_) return;
    // takeReports() has released the painters' mutex by the time the sink runs, so a slow sink
    // does not hold up the threads.
    for (const std::string& message : painters_->takeReports()) report_(message);
}

std::shared_ptr<const Pixels> TextureSource::loadArt(const std::string& name) {
    if (!images_) return nullptr;
    const std::filesystem::path file = assets_.root() / (name + ".png");
    std::error_code missing;
    // The overload with an error_code does not throw, so a file that cannot be examined counts as
    // absent.
    if (!std::filesystem::is_regular_file(file, missing)) return nullptr;
    std::string error;
    std::optional<Pixels> pixels = images_->load(file, error);
    if (!pixels) {
        if (report_) report_("cannot read " + file.string() + " (" + error + "); drawing a placeholder");
        return nullptr;
    }
    return std::make_shared<const Pixels>(std::move(*pixels));
}

}  // namespace platform
