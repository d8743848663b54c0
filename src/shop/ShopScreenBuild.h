#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The shop: head frame with the currency bar and the chosen good's details, the grid
// of 24 slots (4 rows of 6, slot = row * 6 + column), and the button row.
class ShopScreenBuild {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr int kSlots = kColumns * kRows;

    // Fills the panel `layer`, which the scene body made. The slots are made column
    // by column, the sale badges last of the slot elements so that they lie above the
    // selection frame.
    static void build(const BuildContext& context, const std::string& layer);
};

}  // namespace game
