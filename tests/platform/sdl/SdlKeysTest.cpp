/*
 * Checks how SDL keys become the game's key codes: escape and the system back key share one code,
 * and letters give their upper-case character.
 */
#include "platform/sdl/SdlKeys.h"

#include <gtest/gtest.h>

#include "platform/app/KeyCodes.h"

using platform::KeyCodes;
using platform::SdlKeys;

TEST(SdlKeysTest, EscapeIsTheBackKeyAndLettersAreUpperCase) {
    struct Case {
        SDL_Keycode key;
        // Empty for a key that has no code in the game, such as F5.
        std::optional<int> code;
    };
    for (const Case& c : {Case{SDLK_ESCAPE, KeyCodes::Back}, Case{SDLK_AC_BACK, KeyCodes::Back}, Case{SDLK_a, 'A'},
                          Case{SDLK_z, 'Z'}, Case{SDLK_0, '0'}, Case{SDLK_9, '9'}, Case{SDLK_RETURN, KeyCodes::Enter},
                          Case{SDLK_LEFT, KeyCodes::Left}, Case{SDLK_F5, std::nullopt},
                          Case{SDLK_LSHIFT, std::nullopt}}) {
        EXPECT_EQ(SdlKeys::toKeyCode(c.key), c.code) << c.key;
    }
}
