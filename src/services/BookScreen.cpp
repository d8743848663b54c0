/*
 * Shows a picture book one page at a time on its own screen. Opening turns to the first page
 * before the slide starts; the arrows then ask for the page before or after the current one, and a
 * single method keeps page number, picture and arrow states in step.
 */
#include "services/BookScreen.h"

#include <cstdio>
#include <string>

#include "platform/display/Button.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

std::string pagePicture(int page) {
    // Eight characters hold "book", three digits and the closing null, so page 5 gives "book005".
    // Numbers above 999 would be cut short by snprintf.
    char name[8];
    std::snprintf(name, sizeof name, "book%03d", page);
    return name;
}

}  // namespace

void BookScreen::open(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    ScreenStack& screens = sysinfo.system->screens();
    if (!screens.canOpen(kLayer)) return;
    turn(sysinfo, img, 0);
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    screens.onBack(kLayer, [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    screens.open(spArr, sysinfo, img, kLayer, *this);
}

void BookScreen::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    bindings_.bind(img, "bookstageclose", [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    bindings_.bind(img, "bookstageleft", [this, &spArr, &sysinfo, &img] {
        sysinfo.system->playSound(spArr, "res/sound/click.mp3");
        turn(sysinfo, img, page_ - 1);
    });
    bindings_.bind(img, "bookstageright", [this, &spArr, &sysinfo, &img] {
        sysinfo.system->playSound(spArr, "res/sound/click.mp3");
        turn(sysinfo, img, page_ + 1);
    });
}

void BookScreen::turn(Sysinfo& sysinfo, Img& img, int page) {
    // A page outside 0 to 5 changes nothing, so page_ stays valid even if an arrow asks for one
    // too far.
    if (page < 0 || page >= kPages) return;
    page_ = page;
    sysinfo.images->setPicture(img, sysinfo, "bookstageinfo", pagePicture(page));
    // On page 0 only the right arrow works, on page 5 only the left, and between them both do.
    img.as<platform::Button>("bookstageleft").setEnabled(page > 0);
    img.as<platform::Button>("bookstageright").setEnabled(page < kPages - 1);
}

void BookScreen::close(SpArr& spArr, Sysinfo& sysinfo) {
    if (sysinfo.system->screens().close(spArr, sysinfo, kLayer)) sysinfo.system->playSound(spArr, "res/sound/open.mp3");
}

}  // namespace game
