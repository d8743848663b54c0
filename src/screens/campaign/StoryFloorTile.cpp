/*
 * Hides a tile's number, stars and mark, then picks the background from the floor's star state and
 * shows again only what applies. The two picture lookups return null for values without a picture,
 * and draw then leaves that part hidden.
 */
#include "screens/campaign/StoryFloorTile.h"

#include "screens/campaign/CampaignProgress.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "ui/NumberWidgets.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

constexpr const char* kLockedBackground = "image007";
constexpr const char* kOpenBackground = "image008";
constexpr double kNumberOverlap = 2;

}  // namespace

const char* StoryFloorTile::starsPicture(int stars) {
    switch (stars) {
        case 1: return "image010";
        case 2: return "image011";
        case 3: return "image000";
        default: return nullptr;
    }
}

const char* StoryFloorTile::tierMark(int tier) {
    switch (tier) {
        case 1: return "image009";
        case 2: return "image017";
        default: return nullptr;
    }
}

void StoryFloorTile::draw(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Keys& keys, int floor) {
    // Hidden first because the locked branch returns early and would otherwise leave parts of an
    // earlier drawing showing.
    spArr.at(keys.number).setVisible(false);
    img.at(keys.stars).setVisible(false);
    img.at(keys.mark).setVisible(false);
    const int stars = CampaignProgress::storyStars(sysinfo, floor);
    if (stars == CampaignProgress::kLocked) {
        sysinfo.images->setPicture(img, sysinfo, keys.background, kLockedBackground);
        return;
    }
    sysinfo.images->setPicture(img, sysinfo, keys.background, kOpenBackground);
    // Floors count from 0 but tiles read from 1: floor 14 shows 15.
    sysinfo.numbers->writeNumber(floor + 1, img, sysinfo, keys.number, NumberWidgets::kFourGlyphs, kNumberOverlap);
    spArr.at(keys.number).setVisible(true);
    // An open floor with 0 stars gets no star picture but can still get a mark below.
    if (const char* picture = starsPicture(stars)) {
        sysinfo.images->setPicture(img, sysinfo, keys.stars, picture);
        img.at(keys.stars).setVisible(true);
    }
    if (const char* mark = tierMark(CampaignProgress::storyTier(sysinfo, floor))) {
        sysinfo.images->setPicture(img, sysinfo, keys.mark, mark);
        img.at(keys.mark).setVisible(true);
    }
}

}  // namespace game
