#pragma once

#include <functional>
#include <string>

#include "tables/BattlePanel.h"
#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// A small panel over the information panel that asks the player to confirm one
// action, a screen on the stack that shows and hides at once: its confirm button
// carries the action out and closes the panel, its close button and the back key only
// close it, and a close request closes it at its next frame. A panel that spends an
// item has a buy button, which brings up the shop over it: the panel covers the battle
// bar's shop button.
class SidePanel : public BattlePanel, public Screen {
public:
    SidePanel(std::string layer, std::string confirmButton, std::string buyButton = "")
        : layer_(std::move(layer)), confirm_(std::move(confirmButton)), buy_(std::move(buyButton)) {}

    // Opens the panel for this action; one open already stays open and takes the new action.
    void open(SpArr& sparr, Sysinfo& sysinfo, Img& img, std::function<void()> onConfirm);
    void close();
    bool isOpen() const;
    const std::string& layer() const { return layer_; }

    void bind(SpArr& sparr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }
    ScreenSlide::Look look(const Sysinfo&, const Img&) const override { return ScreenSlide::kAtOnce; }

private:
    std::string layer_;
    std::string confirm_;
    std::string buy_;
    SpArr* sparr_ = nullptr;
    Sysinfo* sysinfo_ = nullptr;
    std::function<void()> onConfirm_;
    ButtonBindings bindings_;
};

}  // namespace game
