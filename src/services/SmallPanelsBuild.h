#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The small panels: about, treasure box, book, get-app, the yes/no question and the
// gift-code keypad. Each starts with the backdrop and the standard frame.
class SmallPanelsBuild {
public:
    // The keypad's eight digit places: two rows of four, place = row * 4 + column.
    static constexpr int kKeyColumns = 4;
    static constexpr int kKeyRows = 2;

    static void buildAbout(const BuildContext& context, const std::string& layer);
    // Two lines: the caption (box name, prize names and the currency amount) over the
    // picture line (the box, the relic and the prize's picture).
    static void buildBox(const BuildContext& context, const std::string& layer);
    static void buildBook(const BuildContext& context, const std::string& layer);
    static void buildGetApp(const BuildContext& context, const std::string& layer);
    static void buildYesNo(const BuildContext& context, const std::string& layer);
    // The digit places are made column by column.
    static void buildGiftCode(const BuildContext& context, const std::string& layer);
};

}  // namespace game
