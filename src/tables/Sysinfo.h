#pragma once

#include <memory>
#include <string>

#include "core/Value.h"

namespace platform {
class TextureSource;
class TextField;
}  // namespace platform

namespace game {

class SystemCore;
class SceneBuilder;
class NumberWidgets;
class MenuFlow;
class BattleFlow;
class SettingsScreen;
class ImageFactory;
class ErrorReporter;
class BigInt;
class DataManager;
class EffectSpawner;
class BoardUnits;
class Shop;
class BookScreen;
class GiftCodeScreen;
class TreasureBox;

// The shared registry. Members stand in slot order and the comment gives each one's
// slot number, the index the saved layouts and the services' wiring use. The root
// of the scene creates the service objects in slot order and owns them for the
// life of the scene.
struct Sysinfo {
    double scale = 1;                                 // 0: screen width / 360
    int screenWidth = 0;                              // 1: pixels
    int screenHeight = 0;                             // 2: pixels
    std::shared_ptr<SystemCore> system;               // 3: store, sounds, messages, loading
    std::shared_ptr<SceneBuilder> sceneBuilder;       // 4
    std::shared_ptr<NumberWidgets> numbers;           // 5
    std::shared_ptr<platform::TextureSource> textures;  // 6: set by the loading
    std::shared_ptr<MenuFlow> menuFlow;               // 7
    std::shared_ptr<BattleFlow> battleFlow;           // 8
    std::shared_ptr<SettingsScreen> settings;         // 9
    std::shared_ptr<ImageFactory> images;             // 10
    std::shared_ptr<ErrorReporter> errors;            // 11
    std::shared_ptr<platform::TextField> debugLog;    // 12
    int noSmoothingScale = 2;                         // 13: from this scale on, images skip smoothing
    int tileSize = 50;                                // 14: design pixels
    std::shared_ptr<BigInt> codec;                    // 15: encoded numbers
    std::shared_ptr<DataManager> data;                // 16
    core::Value playerData;                           // 17: the working copy of `playdata`
    std::shared_ptr<EffectSpawner> effects;           // 18
    std::shared_ptr<BoardUnits> board;                // 19
    core::Value runState;                             // 20: the battle's run state, absent between battles
    int columns = 17;                                 // 21
    int one = 1;                                      // 22
    int rows = 21;                                    // 23
    std::shared_ptr<Shop> shop;                       // 24
    std::shared_ptr<BookScreen> book;                 // 25
    std::shared_ptr<GiftCodeScreen> giftCode;         // 26
    std::shared_ptr<TreasureBox> treasureBox;         // 27
    std::string version = "r115";                     // 28
    core::Value priceMode;                            // 29: absent until the root sets the default
};

}  // namespace game
