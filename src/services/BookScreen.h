#pragma once

#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The book screen (Sysinfo::book): the dungeon guide on "bookstage", a page at a
// time ("book000" onwards), turned by the two arrows, which are disabled at the ends.
// It always opens on the first page.
class BookScreen : public Screen {
public:
    static constexpr const char* kLayer = "bookstage";
    static constexpr int kPages = 6;

    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    int page() const { return page_; }
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

private:
    void turn(Sysinfo& sysinfo, Img& img, int page);
    void close(SpArr& spArr, Sysinfo& sysinfo);

    ButtonBindings bindings_;
    int page_ = 0;
};

}  // namespace game
