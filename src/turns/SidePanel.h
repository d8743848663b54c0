#pragma once

#include <functional>
#include <string>

#include "tables/BattlePanel.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// A small panel over the information panel that asks the player to confirm one
// action: its confirm button carries it out and closes the panel, its close button
// only closes it, and a close request closes it at its next frame. A panel that
// spends an item has a buy button, which brings up the shop over it: the panel
// covers the battle bar's shop button.
class SidePanel : public BattlePanel {
public:
    SidePanel(std::string layer, std::string confirmButton, std::string buyButton = "")
        : layer_(std::move(layer)), confirm_(std::move(confirmButton)), buy_(std::move(buyButton)) {}

    void open(SpArr& sparr, Sysinfo& sysinfo, Img& img, std::function<void()> onConfirm);
    void close();
    bool isOpen() const { return open_; }
    const std::string& layer() const { return layer_; }

private:
    std::string layer_;
    std::string confirm_;
    std::string buy_;
    SpArr* sparr_ = nullptr;
    ButtonBindings bindings_;
    bool open_ = false;
};

}  // namespace game
