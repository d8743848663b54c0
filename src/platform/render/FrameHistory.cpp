/*
 * Gathers a frame's quads between begin and changed, each with its texture's serial, and copies
 * them over the drawn frame when they differ or none is held.
 */
#include "platform/render/FrameHistory.h"

namespace platform {

bool FrameHistory::Frame::operator==(const Frame& other) const {
    if (width != other.width || height != other.height || quads.size() != other.quads.size()) return false;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i] != other.quads[i] || serials[i] != other.serials[i]) return false;
    }
    return true;
}

void FrameHistory::begin(int screenWidth, int screenHeight) {
    gathered_.width = screenWidth;
    gathered_.height = screenHeight;
    gathered_.quads.clear();
    gathered_.serials.clear();
}

void FrameHistory::add(const Quad& quad) { add(std::span<const Quad>(&quad, 1)); }

void FrameHistory::add(std::span<const Quad> quads) {
    gathered_.quads.insert(gathered_.quads.end(), quads.begin(), quads.end());
    // Texture serials start at 1, so 0 marks a quad without a texture; one entry a quad keeps both
    // lists equally long, as the comparison needs.
    for (const Quad& quad : quads) gathered_.serials.push_back(quad.texture ? quad.texture->serial() : 0);
}

bool FrameHistory::changed() {
    if (drawnValid_ && gathered_ == drawn_) return false;
    drawn_ = gathered_;  // a copy into lists that keep their memory from frame to frame
    drawnValid_ = true;
    return true;
}

}  // namespace platform
