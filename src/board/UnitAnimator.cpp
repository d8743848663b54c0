/*
 * Turns battle events into short-lived pictures: shots that fly between tiles, numbers that rise
 * from a tile, and containers that glide to a new one. Tweened objects are placed in screen pixels
 * with the scale already applied, while popups get unscaled positions. The tweens run on the
 * juggler of the stage holding the layer "stage", so that layer must be on the stage before a shot
 * or move begins.
 */
#include "board/UnitAnimator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/texture/TextureSource.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

platform::Juggler& clockOf(SpArr& sparr) {
    platform::Stage* stage = sparr.at("stage").stage();
    if (!stage) throw core::GameError("the layer 'stage' is not on the stage");
    return stage->juggler();
}

// The screen pixel, within the game field, of a tile's top-left corner.
double tileX(const Sysinfo& sysinfo, int tile) { return sysinfo.tileSize * (tile % sysinfo.columns) * sysinfo.scale; }
// The integer quotient is the row: with 10 columns, tile 23 lies in row 2 and column 3.
double tileY(const Sysinfo& sysinfo, int tile) { return sysinfo.tileSize * (tile / sysinfo.columns) * sysinfo.scale; }

}  // namespace

void UnitAnimator::attack(SpArr& sparr, Sysinfo& sysinfo, Img& img, int targetTile, int attackerTile, int,
                          double damage, bool critical, int, int attackerRange) {
    // A range outside 1 to 3 counts as 1. Range 2 gives 12 + 2, "icon014"; a critical hit shows
    // icon024 whatever the range.
    const int type = attackerRange >= 1 && attackerRange <= 3 ? attackerRange : 1;
    fly(sparr, sysinfo, critical ? "icon024" : "icon0" + std::to_string(12 + type), attackerTile, targetTile);
    // The delay equals the flight time, so the number starts as the shot lands.
    showDamage(sparr, sysinfo, img, targetTile, damage, kShotSeconds);
}

void UnitAnimator::showDamage(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, double damage,
                              double afterSeconds) {
    rise(sparr, sysinfo, img, tile, kDamagePicture, damage, 'w', afterSeconds);
}

void UnitAnimator::showHeal(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, double healed, double afterSeconds) {
    rise(sparr, sysinfo, img, tile, kHealPicture, healed, 'g', afterSeconds);
}

void UnitAnimator::rise(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, const char* picture, double value,
                        char digits, double afterSeconds) {
    // The motion counts in frames, so the delay in seconds is divided by the length of a frame.
    const PopupMotion motion{kDamageFrames, kDamageFrames / 2, afterSeconds / platform::Stage::kFrameSeconds, 0, 0,
                             -0.5, 1};
    // With a tile size of 32 and 10 columns, tile 23 gives x = 96 + 16 - 7 = 105 and y = 64 + 8 =
    // 72.
    const double x = sysinfo.tileSize * (tile % sysinfo.columns) + sysinfo.tileSize / 2.0 - 7;
    const double y = sysinfo.tileSize * (tile / sysinfo.columns) + 8;
    // A negative value shows as 0 and a fraction is cut, so 12.9 shows 12.
    sysinfo.images->showPopup(sparr, sysinfo, picture, x, y, motion, "effectstage", ImageFactory::kWithDigits,
                              std::trunc(std::max(0.0, value)), img, digits);
}

void UnitAnimator::animateMove(SpArr& sparr, Sysinfo& sysinfo, Img&, int tile, int index,
                               const std::string& kindName) {
    const double half = sysinfo.tileSize * sysinfo.scale / 2;
    // The container goes to the middle of the tile's bottom edge, the bar to its bottom-left
    // corner.
    const double bottom = tileY(sysinfo, tile) + 2 * half;
    auto& clock = clockOf(sparr);
    if (auto unit = sparr.get(kindName + "stage" + std::to_string(index))) {
        clock.tween(unit, kMoveSeconds, "easeOut")->moveTo(tileX(sysinfo, tile) + half, bottom);
    }
    if (auto bar = sparr.get(kindName + "infostage" + std::to_string(index))) {
        clock.tween(bar, kMoveSeconds, "easeOut")->moveTo(tileX(sysinfo, tile), bottom);
    }
}

void UnitAnimator::animateCapture(SpArr& sparr, Sysinfo& sysinfo, Img&, int capturedTile, int capturerTile, int,
                                  const std::string&, int) {
    fly(sparr, sysinfo, "icon021", capturerTile, capturedTile);
}

// A picture centred on one tile glides to the centre of the other and vanishes.
void UnitAnimator::fly(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture, int fromTile, int toTile) const {
    auto shot = std::make_shared<platform::Image>(sysinfo.textures->getTexture(texture));
    // Scaled before its size is read, because the offsets compare that size with a tile in screen
    // pixels.
    shot->setScale(sysinfo.scale);
    const double half = sysinfo.tileSize * sysinfo.scale / 2;
    const double offsetX = half - shot->width() / 2;
    const double offsetY = half - shot->height() / 2;
    shot->setX(tileX(sysinfo, fromTile) + offsetX);
    shot->setY(tileY(sysinfo, fromTile) + offsetY);
    sparr.at("effectstage").addChild(shot);
    clockOf(sparr)
        .tween(shot, kShotSeconds, "easeIn")
        ->moveTo(tileX(sysinfo, toTile) + offsetX, tileY(sysinfo, toTile) + offsetY)
        .onComplete([shot] { shot->removeFromParent(true); });
}

}  // namespace game
