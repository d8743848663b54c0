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

TextureSource::TextureSource(AssetFolder assets, std::string language, std::shared_ptr<TextRasterizer> text,
                             std::shared_ptr<ImageLoader> images, core::ErrorSink report)
    : assets_(std::move(assets)),
      language_(checkedLanguage(std::move(language), report)),
      text_(text ? std::move(text) : std::make_shared<BitmapTextRasterizer>()),
      images_(std::move(images)),
      report_(std::move(report)),
      sizes_(SizeTable::load((assets_.root() / "sizes").string(), report_)),
      words_(TextTable::load((assets_.root() / "text" / language_).string(), report_)),
      art_(*text_) {}

bool TextureSource::isValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<const Texture> TextureSource::getTexture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (!isValidName(name)) throw core::GameError("refused texture name '" + name + "'");

    std::shared_ptr<const Pixels> pixels = loadArt(name);
    if (!pixels) pixels = std::make_shared<const Pixels>(art_.paint(name, sizes_.lookup(name), words_.lookup(name)));
    auto texture = std::make_shared<const Texture>(name, std::move(pixels));
    textures_.emplace(name, texture);
    return texture;
}

std::shared_ptr<const Pixels> TextureSource::loadArt(const std::string& name) {
    if (!images_) return nullptr;
    const std::filesystem::path file = assets_.root() / (name + ".png");
    std::error_code missing;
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
