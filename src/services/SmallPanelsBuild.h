#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The small panels of the services: about, book, the yes/no question and the gift-code
// keypad. Each starts with the backdrop and the standard frame.
class SmallPanelsBuild {
public:
    // The keypad's eight digit places: two rows of four, place = row * 4 + column.
    static constexpr int kKeyColumns = 4;
    static constexpr int kKeyRows = 2;

    static void buildAbout(const BuildContext& context, const std::string& layer);
    static void buildBook(const BuildContext& context, const std::string& layer);
    static void buildYesNo(const BuildContext& context, const std::string& layer);
    // The digit places are made column by column.
    static void buildGiftCode(const BuildContext& context, const std::string& layer);
};

}  // namespace game
