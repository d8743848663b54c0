#pragma once

#include <functional>
#include <string>

#include "services/AboutPanel.h"
#include "services/ConfirmPanel.h"
#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class ScreenStack;

// The settings screen (Sysinfo::settings) on the panel "settingstage", in two variants:
// over the title it switches the language, over a battle it offers the book, a
// restart and the way home, each of those two behind a yes/no question. The three
// switches (music, sound effects, action effects) are written to the store at once
// and obeyed at once.
class SettingsScreen : public Screen {
public:
    static constexpr const char* kLayer = "settingstage";
    static constexpr const char* kOptions = "showsettingstage";
    static constexpr double kTitleOffset = 40;  // design pixels the options sit lower over the title

    // Opens the panel; does nothing while it is open or opening.
    void openSettings(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool sound = true,
                      const std::string& layer = kLayer);
    // From its opening until it has slid away.
    bool isOpen() const;
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

    // What "restart" and "home" carry out once the player has said yes; the battle sets them.
    std::function<void()> restartBattle;
    std::function<void()> leaveBattle;

private:
    void showVariant(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool overTitle) const;
    void close(SpArr& spArr, Sysinfo& sysinfo, std::function<void()> then = {});
    void flip(SpArr& spArr, Sysinfo& sysinfo, Img& img, const char* key) const;
    void switchLanguage(SpArr& spArr, Sysinfo& sysinfo) const;

    ButtonBindings bindings_;
    AboutPanel about_;
    ConfirmPanel confirm_;
    std::string layer_ = kLayer;
    const ScreenStack* screens_ = nullptr;  // the stack that runs it, once it has opened
};

}  // namespace game
