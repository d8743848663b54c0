#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// The quads of the frame last drawn, so that a window can tell whether the frame
// now gathered would look any different. An idle screen then costs the walk and
// one comparison a frame, not a redraw and a present.
class FrameHistory {
public:
    void begin(int screenWidth, int screenHeight);
    void add(const Quad& quad);
    void add(std::span<const Quad> quads);
    // Whether the frame gathered since `begin` differs from the last one that this
    // answered true for (or a redraw was asked for since). Either way it becomes
    // the frame to compare the next one with.
    bool changed();
    // What the window showed is lost (uncovered, resized): the next frame is drawn.
    void forget() { drawnValid_ = false; }
    // Whether it holds a frame that the window shows.
    bool holdsFrame() const { return drawnValid_; }

    // The frame gathered since `begin`.
    const std::vector<Quad>& quads() const { return gathered_.quads; }
    std::pair<int, int> screenSize() const { return {gathered_.width, gathered_.height}; }

private:
    struct Frame {
        int width = 0, height = 0;
        std::vector<Quad> quads;
        // A freed texture may leave its address to a new one: the serial tells them apart.
        std::vector<std::uint64_t> serials;
        bool operator==(const Frame& other) const;
    };
    Frame gathered_;
    Frame drawn_;
    bool drawnValid_ = false;
};

}  // namespace platform
