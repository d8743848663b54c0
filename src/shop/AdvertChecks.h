#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class Shop;

// The game's side of the advert mailbox in the main store, checked every frame: a
// reported advert outcome becomes a treasure box with second currency, and the
// four shop buttons wear the advert look while an advert is ready.
class AdvertChecks {
public:
    static constexpr const char* kPlainLook = "button014";
    static constexpr const char* kAdvertLook = "button215";
    static constexpr const char* kHint = "info382";

    static void checkAdvertReward(Img& img, Sysinfo& sysinfo, SpArr& spArr);
    static void checkAdvertButton(const Shop& shop, Img& img, Sysinfo& sysinfo, SpArr& spArr);

private:
    static void wear(Img& img, Sysinfo& sysinfo, const char* look);
    static void showHint(Img& img, Sysinfo& sysinfo, SpArr& spArr);
};

}  // namespace game
