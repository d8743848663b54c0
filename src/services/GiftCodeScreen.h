#pragma once

#include <array>
#include <memory>
#include <string>

#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace platform {
class DisplayObject;
}

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The gift-code screen (Sysinfo::giftCode), on the keypad panel "keystage": eight digit
// places, each 1 to 9, set by taps (one step up, 9 back to 1) or typed on the
// keyboard, then sent to the game's server. The reply "G" grants a treasure box of
// the second currency; a code is granted at most once.
class GiftCodeScreen : public Screen {
public:
    static constexpr const char* kLayer = "keystage";
    static constexpr int kPlaces = 8;
    // The persisted list of the codes already granted.
    static constexpr const char* kGrantedKey = "giftcodes";
    static constexpr const char* kCheckPath = "/ufd/gift/gift.asp?id=";

    GiftCodeScreen();
    ~GiftCodeScreen();
    GiftCodeScreen(const GiftCodeScreen&) = delete;
    GiftCodeScreen& operator=(const GiftCodeScreen&) = delete;

    // Slides the keypad in with a random code; does nothing while it is open or opening.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    // The code as the places show it, eight digits in index order.
    std::string code() const;
    bool waitingForServer() const { return *pending_; }
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

private:
    void setDigit(Img& img, Sysinfo& sysinfo, int place, int digit);
    void touch(Img& img, Sysinfo& sysinfo, double x, double y);
    void key(SpArr& spArr, Sysinfo& sysinfo, Img& img, int keyCode);
    void send(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void answer(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& sent, bool ok,
                const std::string& text, const std::string& error);
    void refuse(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& message) const;
    // While the server is asked, a sign over the keypad says so until its answer.
    void showWaiting(SpArr& spArr, Sysinfo& sysinfo, const std::string& text);
    void hideWaiting();
    void close(SpArr& spArr, Sysinfo& sysinfo);
    bool wasGranted(Sysinfo& sysinfo, const std::string& sent) const;

    std::array<int, kPlaces> digits_{};
    int cursor_ = 0;  // the place the next typed digit goes to
    // Shared with the request in flight, which may answer after this screen is gone.
    std::shared_ptr<bool> pending_ = std::make_shared<bool>(false);
    std::shared_ptr<GiftCodeScreen*> self_ = std::make_shared<GiftCodeScreen*>(this);
    std::weak_ptr<platform::DisplayObject> waitingSign_;
    ButtonBindings bindings_;
};

}  // namespace game
