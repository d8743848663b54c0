#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/Value.h"
#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The treasure box (Sysinfo::treasureBox): the small screen on which the player receives
// one prize. A currency gift is credited and saved the moment the box opens; goods
// and units were stored by the shop before, and the box only reveals them. The player
// taps the closed box to see the prize, then closes the screen.
class TreasureBox : public Screen {
public:
    // The kind of a gift of the second currency; no picture has this name.
    static constexpr const char* kCurrencyTag = "currencygift";
    static constexpr const char* kLayer = "boxstage";

    TreasureBox();
    ~TreasureBox();
    TreasureBox(const TreasureBox&) = delete;
    TreasureBox& operator=(const TreasureBox&) = delete;

    // Opens the box for one prize: `kind` kCurrencyTag with `value` the amount, or a
    // good's or unit's picture name in both. A `value` of -1 does nothing at all.
    // A second opening while the box shows resets it for the new prize, whose reward
    // is stored already.
    void open(Img& img, Sysinfo& sysinfo, SpArr& spArr, const core::Value& kind = core::Value(-1),
              const core::Value& value = core::Value(-1), const std::string& layer = kLayer);
    // The box counts as closed while its face shows the closed picture.
    bool isClosed(Img& img, Sysinfo& sysinfo) const;
    // The close button and the box of the prize that shows.
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

private:
    struct Opening;

    void creditGift(Sysinfo& sysinfo, const core::Value& amount) const;
    void show(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::shared_ptr<Opening>& opening);
    void reset(Img& img, Sysinfo& sysinfo, const std::string& layer) const;
    void setUpPrize(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Opening& opening) const;
    void openBox(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Opening& opening) const;
    void close(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Opening& opening);

    ButtonBindings bindings_;
    std::shared_ptr<Opening> shown_;  // the prize of the box that opened last
    std::deque<std::shared_ptr<Opening>> waiting_;
};

}  // namespace game
