#pragma once

#include <string>
#include <unordered_map>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "platform/display/DisplayObject.h"

namespace game {

// The key each display object goes by in the layer and picture tables, for the tree
// dump: a layer's SpArr key, else a picture's Img key, else nothing. Taken when made;
// an object whose key was given to another one has no name.
class SceneNames {
public:
    SceneNames(const SpArr& sparr, const Img& img);

    // Empty when neither table names the object.
    std::string operator()(const platform::DisplayObject& object) const;

private:
    std::unordered_map<const platform::DisplayObject*, std::string> names_;
};

}  // namespace game
