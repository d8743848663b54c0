/*
 * Answers which layer lies on top by comparing places in the display tree, and moves each screen
 * through its four states. Both questions about order, from `top` and `isOnTop`, go through
 * `drawnAbove`. `open` and `close` only start a slide; its callback ends the change in `rest` or
 * `shut`. The states in `running_` feed back into `isOnTop` through `held`. The callbacks keep
 * `this`, and the opening one also the tables by reference, so these must outlive a running slide.
 */
#include "tables/ScreenStack.h"

#include <algorithm>
#include <vector>

#include "platform/display/Container.h"
#include "tables/Screen.h"
#include "tables/ScreenSlide.h"
#include "tables/SpArr.h"

namespace game {

namespace {

// The size test comes first because the subtraction would wrap for a shorter name. "uistage" has 7
// letters, so the comparison starts at 2 and matches. The bare "stage" matches too, which is why
// callers also ask `isGroup`.
bool isScreenName(const std::string& name) {
    static const std::string suffix = "stage";
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The chain from the root down to the object, root first.
std::vector<const platform::DisplayObject*> pathFromRoot(const platform::DisplayObject* object) {
    std::vector<const platform::DisplayObject*> path;
    for (; object; object = object->parent()) path.push_back(object);
    std::reverse(path.begin(), path.end());
    return path;
}

// Gives the number of children when the child is not found, so callers must pass a direct child.
std::size_t childIndex(const platform::Container& parent, const platform::DisplayObject* child) {
    const auto& children = parent.children();
    const auto it =
        std::find_if(children.begin(), children.end(), [child](const auto& c) { return c.get() == child; });
    return static_cast<std::size_t>(it - children.begin());
}

// Whether `other` is drawn after `object` and is not inside it. An ancestor of `object`
// is drawn before it.
bool drawnAfterOutside(const platform::DisplayObject* object, const platform::DisplayObject* other) {
    const auto a = pathFromRoot(object);
    const auto b = pathFromRoot(other);
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    // `common` counts the shared ancestors. Paths root, A, X and root, B give 1 and go on to the
    // comparison; root, A and root, A, X give 2, the whole of the shorter path, and end here. A
    // null object has an empty path and ends here as well.
    if (common == 0 || common == b.size() || common == a.size()) return false;  // apart, ancestor or inside
    const auto* parent = static_cast<const platform::Container*>(a[common - 1]);
    // At the fork both paths have a next node, and the later child is drawn over the earlier one
    // with everything in it.
    return childIndex(*parent, b[common]) > childIndex(*parent, a[common]);
}

}  // namespace

bool ScreenStack::isGroup(const std::string& name) {
    return std::any_of(std::begin(kGroupLayers), std::end(kGroupLayers), [&name](const char* g) { return name == g; });
}

// True for the menu layer itself as well as for whatever lies in it, but only while the battle is
// showing.
bool ScreenStack::underBattle(const SpArr& spArr, const platform::DisplayObject* object) {
    const auto battle = spArr.get(kBattle);
    if (!battle || !battle->isShowing()) return false;
    const auto menu = spArr.get(kMenu);
    return menu && object && menu->isSelfOrAncestorOf(*object);
}

bool ScreenStack::drawnAbove(const SpArr& spArr, const std::string& layer, bool countPassing) const {
    const auto self = spArr.get(layer);
    if (underBattle(spArr, self.get())) return true;
    for (const auto& [name, other] : spArr.entries()) {
        // Groups are skipped because the screens inside them have entries of their own and are
        // tested one by one.
        if (!other || other == self || !isScreenName(name) || isGroup(name) || !other->isShowing()) continue;
        // `isOnTop` leaves passing layers out, so a screen under one still gets its touches; `top`
        // counts them as covering.
        if (!countPassing && passing_.contains(name)) continue;
        // By tree order alone a menu screen would count as lying above the battle that covers it.
        if (underBattle(spArr, other.get())) continue;
        if (drawnAfterOutside(self.get(), other.get())) return true;
    }
    return false;
}

bool ScreenStack::isOnTop(const SpArr& spArr, const std::string& layer) const {
    const auto self = spArr.get(layer);
    return self && self->isShowing() && !held(spArr, layer) && !drawnAbove(spArr, layer, false);
}

// The layer is, or lies in, a screen that slides.
bool ScreenStack::held(const SpArr& spArr, const std::string& layer) const {
    const auto self = spArr.get(layer);
    if (!self) return false;
    for (const auto& [name, running] : running_) {
        // Entries stay in the map after a screen closes, so the state decides here, not the
        // presence of an entry.
        if (running.life != Life::Opening && running.life != Life::Closing) continue;
        const auto sliding = spArr.get(name);
        if (sliding && sliding->isSelfOrAncestorOf(*self)) return true;
    }
    return false;
}

std::string ScreenStack::top(const SpArr& spArr) const {
    // Of the screens that nothing lies above, the outermost: a sub-layer belongs to its screen.
    std::string best;
    std::size_t bestDepth = 0;
    for (const auto& [name, layer] : spArr.entries()) {
        if (!layer || !isScreenName(name) || isGroup(name) || !layer->isShowing()) continue;
        if (drawnAbove(spArr, name, true)) continue;
        const std::size_t depth = pathFromRoot(layer.get()).size();
        // A sub-layer does not count as above its own screen, so both can get this far: the screen
        // at depth 3 then wins over its sub-layer at depth 4. At equal depth the first name in map
        // order stays.
        if (best.empty() || depth < bestDepth) {
            best = name;
            bestDepth = depth;
        }
    }
    return best;
}

ScreenStack::Life ScreenStack::life(const std::string& layer) const {
    const auto it = running_.find(layer);
    return it == running_.end() ? Life::Hidden : it->second.life;
}

void ScreenStack::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer, Screen& screen) {
    Running& running = running_[layer];
    if (running.life == Life::Opening || running.life == Life::Open) return;
    // Only the pointer is kept, so the caller's screen must live on for the later `bind` and
    // `unbind`.
    running.screen = &screen;
    running.look = screen.look(sysinfo, img);
    // Set before the slide starts, because `rest` does nothing unless it finds this state.
    running.life = Life::Opening;
    ScreenSlide::open(spArr, layer, running.look,
                      [this, &spArr, &sysinfo, &img, layer] { rest(spArr, sysinfo, img, layer); });
}

// A screen released during its slide stays unbound when the slide ends.
void ScreenStack::rest(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    Running& running = running_[layer];
    if (running.life != Life::Opening) return;
    running.life = Life::Open;
    running.screen->bind(spArr, sysinfo, img);
}

bool ScreenStack::close(SpArr& spArr, Sysinfo&, const std::string& layer, std::function<void()> closed) {
    const auto it = running_.find(layer);
    // On this path `closed` is dropped without running, so a caller that needs its effect must
    // check the result.
    if (it == running_.end() || it->second.life != Life::Open) return false;
    Running& running = it->second;
    // The state changes before `unbind`, so a second `close` made meanwhile returns false.
    running.life = Life::Closing;
    running.screen->unbind();
    ScreenSlide::close(spArr, layer, running.look, [this, layer, closed = std::move(closed)] { shut(layer, closed); });
    return true;
}

void ScreenStack::shut(const std::string& layer, const std::function<void()>& closed) {
    // Hidden is set first, so `closed` may open the same layer again.
    running_[layer].life = Life::Hidden;
    if (closed) closed();
}

void ScreenStack::release(const std::string& layer) {
    const auto it = running_.find(layer);
    if (it == running_.end()) return;
    // Read before the state is overwritten. A screen still opening has no handlers yet and a
    // closing one has already lost them, so only an open one is unbound.
    const bool bound = it->second.life == Life::Open;
    it->second.life = Life::Hidden;
    if (bound) it->second.screen->unbind();
}

// Changes the flag alone and leaves `running_` untouched; a missing layer throws GameError.
void ScreenStack::show(SpArr& spArr, const std::string& layer) const { spArr.at(layer).setVisible(true); }

void ScreenStack::hide(SpArr& spArr, const std::string& layer) const { spArr.at(layer).setVisible(false); }

void ScreenStack::onBack(const std::string& layer, std::function<void()> close) {
    backActions_[layer] = std::move(close);
}

bool ScreenStack::back(const SpArr& spArr) const {
    const std::string screen = top(spArr);
    if (screen.empty()) return false;
    // The screen's own action, else that of the nearest layer it lies in.
    for (const platform::DisplayObject* object = spArr.get(screen).get(); object; object = object->parent()) {
        for (const auto& [name, action] : backActions_) {
            // `object` is never null here, so an action whose layer is missing from the table
            // cannot match.
            if (spArr.get(name).get() != object) continue;
            if (action) action();
            return true;
        }
    }
    return false;
}

void ScreenStack::setPassesTouches(const std::string& layer, bool passes) {
    if (passes) {
        passing_.insert(layer);
    } else {
        passing_.erase(layer);
    }
}

}  // namespace game
