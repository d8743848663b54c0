#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace game {

// The table of named pictures and buttons. A number widget's entry is the one kind
// that is a list: its glyph pictures, index 0 at the left.
class Img {
public:
    using Object = std::shared_ptr<platform::DisplayObject>;
    using Glyphs = std::vector<std::shared_ptr<platform::Image>>;

    // Storing under a name overwrites whatever was there (a picture or glyphs).
    void set(const std::string& name, Object object) {
        glyphs_.erase(name);
        objects_[name] = std::move(object);
    }
    void setGlyphs(const std::string& name, Glyphs glyphs) {
        objects_.erase(name);
        glyphs_[name] = std::move(glyphs);
    }
    bool has(const std::string& name) const { return objects_.contains(name) || glyphs_.contains(name); }
    // Null when the name holds no picture.
    Object get(const std::string& name) const {
        auto it = objects_.find(name);
        return it == objects_.end() ? nullptr : it->second;
    }
    // The picture, or GameError: touching a picture that does not exist fails the step.
    platform::DisplayObject& at(const std::string& name) const {
        auto it = objects_.find(name);
        if (it == objects_.end() || !it->second) throw core::GameError("no picture named '" + name + "'");
        return *it->second;
    }
    // The picture as a given kind (an Image, a Button, ...), or GameError.
    template <class T>
    T& as(const std::string& name) const {
        auto* object = dynamic_cast<T*>(&at(name));
        if (!object) throw core::GameError("picture '" + name + "' is not of the kind asked for");
        return *object;
    }
    // Null when the name holds no glyphs.
    Glyphs* glyphs(const std::string& name) {
        auto it = glyphs_.find(name);
        return it == glyphs_.end() ? nullptr : &it->second;
    }
    void erase(const std::string& name) {
        objects_.erase(name);
        glyphs_.erase(name);
    }
    const std::map<std::string, Object>& entries() const { return objects_; }
    const std::map<std::string, Glyphs>& glyphEntries() const { return glyphs_; }

private:
    std::map<std::string, Object> objects_;
    std::map<std::string, Glyphs> glyphs_;
};

}  // namespace game
