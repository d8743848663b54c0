/*
 * Runs the gift code keypad in a booted game against a local server whose answer each test
 * chooses. A test sets the server before it boots the game, opens the keypad, sends the code and
 * then looks at the messages, the gems and the paths the server was asked for. Requests are
 * answered while frames go on, so tests wait on waitingForServer() instead of expecting a result
 * at once. Two tests send nothing: one has no server set up, the other only steps digits.
 */
#include "services/GiftCodeScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basedata/RuleConstants.h"
#include "data/BigInt.h"
#include "data/CountCaps.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Container.h"
#include "support/LoopbackHttpServer.h"
#include "support/RunningGame.h"
#include "core/ValueJson.h"
#include "ui/ImageFactory.h"
#include <chrono>
#include <thread>

namespace game::test {
namespace {

using Reply = ::test::LoopbackHttpServer::Reply;

// The game against a real HTTP server on the loopback interface.
class GiftCodeScreenTest : public RunningGame {
protected:
    // Call this before boot(), and change the time-out only afterwards, because it is set here to
    // half a second. That is short enough for a test to wait out, and a reply held back for 2 is
    // sure to miss it.
    void useServer(std::function<Reply(const std::string&)> handler) {
        server_ = std::make_unique<::test::LoopbackHttpServer>(std::move(handler));
        settings.server = server_->address();
        settings.serverTimeoutSeconds = 0.5;
    }
    GiftCodeScreen& screen() { return *sysinfo().giftCode; }
    void openKeypad() {
        screen().open(sparr(), sysinfo(), img());
        settle();
    }
    // Sends the code shown and runs frames until the server's answer has been taken.
    void sendAndWait() {
        tap("keyyes");
        // The pause gives the server real time to answer, as frames alone may run through much
        // faster. 600 rounds of 2 milliseconds are at least 1.2 seconds, well past the half-second
        // time-out, so a request that times out still ends within the loop.
        for (int i = 0; i < 600 && screen().waitingForServer(); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed assertion here leaves only this helper, and the calling test goes on to its own
        // checks.
        ASSERT_FALSE(screen().waitingForServer());
        frames(1);
    }
    double gems() {
        // The amount is stored in the codec's form and has to be decoded before it can be compared
        // or added to.
        return sysinfo().codec->ButtontoUse(
            sysinfo().playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency));
    }
    // Whether a message with this text picture is on screen.
    bool showsMessage(const std::string& text) { return contains(sparr().at("stage"), text); }
    static bool contains(const platform::DisplayObject& object, const std::string& text) {
        // A match must also be showing, so a hidden picture with the right texture does not count.
        // Otherwise the search goes down through the children and stops at the first hit.
        if (object.isShowing() && object.textureName() == text) return true;
        const auto* container = dynamic_cast<const platform::Container*>(&object);
        if (!container) return false;
        for (const auto& child : container->children()) {
            if (contains(*child, text)) return true;
        }
        return false;
    }

    std::unique_ptr<::test::LoopbackHttpServer> server_;
};

TEST_F(GiftCodeScreenTest, EachAnswerOfTheServerIsHandledAndOnlyAGrantPays) {
    struct Case {
        Reply reply;
        bool granted;
        const char* message;
    };
    // Only status 200 together with the body G pays. The same G is refused with status 500, and
    // also when it comes too late.
    const Case cases[] = {
        {{200, "G"}, true, ""},
        {{200, "no"}, false, "info932"},
        {{500, "G"}, false, "info933"},
        {{200, "G", 2}, false, "info933"},  // silent past the time-out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body + " " + std::to_string(c.reply.status));
        useServer([&c](const std::string&) { return c.reply; });
        boot();
        // Taken after each boot, as a deep copy, so that it holds this case's starting point and
        // does not change along with the live data.
        const core::Value before = sysinfo().playerData.deepCopy();
        openKeypad();
        // The code is read before sending, because a grant closes the keypad.
        const std::string code = screen().code();
        sendAndWait();
        EXPECT_EQ(server_->paths().front(), "/ufd/gift/gift.asp?id=" + code);
        EXPECT_EQ(sparr().at("boxstage").visible(), c.granted);
        EXPECT_EQ(sparr().at("keystage").visible(), !c.granted) << "a grant closes the keypad at once";
        EXPECT_EQ(gems(), sysinfo().codec->ButtontoUse(before.get(PlayerDataLayout::scalars)
                                                           .get(PlayerDataLayout::secondCurrency)) +
                              (c.granted ? 5 : 0));
        if (!c.granted) {
            EXPECT_TRUE(showsMessage(c.message));
            EXPECT_EQ(core::ValueJson::write(sysinfo().playerData).text, core::ValueJson::write(before).text)
                << "a refused code changes no player data";
        }
        // The game ends before its server is taken away, and the next case starts both anew.
        stop();
        server_.reset();
    }
}

TEST_F(GiftCodeScreenTest, ACodeIsGrantedOnceAlsoAfterARestart) {
    useServer([](const std::string&) { return Reply{200, "G"}; });
    boot();
    openKeypad();
    const std::string code = screen().code();
    sendAndWait();
    const double afterGrant = gems();
    stop();

    boot();
    openKeypad();
    // Typing the old code makes sure the same one is sent again, whatever the keypad shows when it
    // opens.
    for (char digit : code) host().app().key(digit);  // typed on the keyboard
    EXPECT_EQ(screen().code(), code);
    sendAndWait();
    // The server outlives the restart, so its list covers both sessions, and a single path means
    // that the second attempt never reached it.
    EXPECT_EQ(server_->paths().size(), 1u) << "a code used before is refused before it is sent";
    EXPECT_TRUE(showsMessage("info934"));
    EXPECT_EQ(gems(), afterGrant);
}

TEST_F(GiftCodeScreenTest, ACodeWhoseCrystalsWouldPassTheirCapIsRefusedAndStaysUnused) {
    useServer([](const std::string&) { return Reply{200, "G"}; });
    boot();
    const BigInt& codec = *sysinfo().codec;
    // One crystal more than would still leave room for the gift. With a gift of 5 this is the cap
    // less 4, and paying it would end at the cap plus 1.
    const core::Value full = codec.TakeButton(CountCaps::kCurrency - rule::giftCodeAmount + 1);
    // Set in the live data and in the store alike, so that the two agree on the balance.
    sysinfo().playerData.get(PlayerDataLayout::scalars).set(PlayerDataLayout::secondCurrency, full);
    store().data().get("playdata").get(PlayerDataLayout::scalars).set(PlayerDataLayout::secondCurrency,
                                                                      full.deepCopy());
    openKeypad();
    sendAndWait();
    EXPECT_TRUE(showsMessage(CountCaps::kCrystalsFull));
    EXPECT_EQ(gems(), CountCaps::kCurrency - rule::giftCodeAmount + 1);
    EXPECT_FALSE(sparr().at("boxstage").visible());
    // No record of granted codes has been written, so the refusal has not used the code up.
    EXPECT_FALSE(store().data().get(GiftCodeScreen::kGrantedKey).isArray()) << "the code can be used later";
}

// The player quits while the server says nothing: the game ends at once, not after the time-out.
TEST_F(GiftCodeScreenTest, QuittingWhileTheServerHangsEndsTheGameAtOnce) {
    useServer([](const std::string&) { return Reply{200, "G", 60}; });
    // Must follow useServer(), which would set it back to half a second. With 30 seconds to wait,
    // a quit that sat out the time-out could not pass the limit of 3 below.
    settings.serverTimeoutSeconds = 30;
    boot();
    openKeypad();
    tap("keyyes");
    // Frames run until the request has arrived at the server, so that the quit falls in the middle
    // of a request and not before it.
    for (int i = 0; i < 500 && server_->paths().empty(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server_->paths().size(), 1u);
    ASSERT_TRUE(screen().waitingForServer());
    const auto quit = std::chrono::steady_clock::now();
    stop();
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(3));
}

TEST_F(GiftCodeScreenTest, WhileTheServerIsAskedTheKeypadSaysSoAndAnswersASecondPress) {
    useServer([](const std::string&) { return Reply{200, "G", 2}; });  // silent past the time-out
    boot();
    openKeypad();
    tap("keyyes");
    frames(1);
    ASSERT_TRUE(screen().waitingForServer());
    EXPECT_TRUE(showsMessage("infogiftwaiting"));
    // Some frames pass between the presses, so the second one comes while the first sign has
    // already been up for a while.
    frames(20);
    tap("keyyes");
    frames(1);
    EXPECT_TRUE(showsMessage("infogiftstillwaiting")) << "the second press is answered";
    EXPECT_FALSE(showsMessage("infogiftwaiting")) << "one sign at a time";
    sendAndWait();  // the third press is answered the same way; then the time-out
    EXPECT_FALSE(showsMessage("infogiftstillwaiting")) << "the answer ends the sign";
    EXPECT_TRUE(showsMessage("info933"));
    EXPECT_EQ(server_->paths().size(), 1u) << "the presses while waiting send nothing";
}

TEST_F(GiftCodeScreenTest, WithoutAServerTheScreenSaysTheServiceIsNotAvailable) {
    boot();
    openKeypad();
    tap("keyyes");
    frames(1);
    // Nothing is sent without a server, so the refusal is there after one frame and there is no
    // answer to wait for.
    EXPECT_FALSE(screen().waitingForServer());
    EXPECT_TRUE(showsMessage("info931"));
    EXPECT_TRUE(sparr().at("keystage").visible());
}

TEST_F(GiftCodeScreenTest, TapsStepADigitAndNineWrapsToOne) {
    boot();
    openKeypad();
    // Eight typed digits replace the code shown, which gives the taps a known start. Tapping the
    // first place turns 9 into 1 and the last turns 7 into 8, so 91234567 becomes 11234568.
    for (char digit : std::string("91234567")) host().app().key(digit);
    tap("keything0");
    tap("keything7");
    EXPECT_EQ(screen().code(), "11234568");
    EXPECT_TRUE(sysinfo().images->showsPicture(img(), sysinfo(), "keything0", "image100"));
}

}  // namespace
}  // namespace game::test
