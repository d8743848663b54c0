/*
 * Redraws both arrows and the dots from a page counted from 0.
 */
#include "screens/campaign/PagerLook.h"

#include "platform/display/Button.h"
#include "tables/Img.h"
#include "ui/ImageFactory.h"

namespace game {

void PagerLook::draw(Img& img, Sysinfo& sysinfo, const Keys& keys, int page, int lastPage) {
    // With lastPage 0 and page 0 both arrows are off; on page 1 of 0 to 2 both work.
    img.as<platform::Button>(keys.left).setEnabled(page > 0);
    img.as<platform::Button>(keys.right).setEnabled(page < lastPage);
    for (int dot = 0; dot < kDots; ++dot) {
        sysinfo.images->setPicture(img, sysinfo, keys.dotPrefix + std::to_string(dot), dot == page ? "image018" : "image019");
    }
}

}  // namespace game
