/*
 * Runs short scripts through ScriptRunner and checks the return code, the exact error text and
 * what reaches the game. The fixture builds a small real display tree and hands the runner a
 * ScriptHost whose callbacks drive that tree and log what they receive. run() and runFile() make a
 * new runner for each script, while the tree, the stores and the logs carry over until SetUp runs
 * again. A return of 0 means the whole script ran. A return of 1 means it stopped at the line
 * named in err. The second fixture adds script files that include one another.
 */
#include "platform/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/Random.h"
#include "core/ValueJson.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/store/StoreRegistry.h"

using namespace platform;
using platform::testing::texture;
namespace fs = std::filesystem;

namespace {

// A tiny game: a stage with one layer holding a button and a picture, names kept
// in a table the way the game's tables keep them.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Some tests also call this by hand to start over, so it clears the logs as well as rebuilding
    // the tree. The temporary folder stays the same, so stores already written there remain on
    // disk.
    void SetUp() override {
        stores = std::make_unique<StoreRegistry>(folder.str(), [](const std::string&) {});
        stage = std::make_shared<Stage>(360, 640);
        root = std::make_shared<Container>();
        touches.clear();
        events.clear();
        framesRun = 0;

        auto layer = std::make_shared<Container>();
        auto button = std::make_shared<Button>(texture("button019", 40, 20), texture("button102", 40, 20));
        button->setX(100);
        button->setY(200);
        button->addEventListener(event::Triggered, [this](Event&) { events.push_back("triggered"); });
        auto picture = std::make_shared<Image>(texture("image057", 30, 30));
        picture->setX(500);  // off the right edge of the screen
        layer->addChild(button);
        layer->addChild(picture);
        root->addChild(layer);
        stage->addChild(root);
        // The name "stage" stands for the root container, not for the Stage object, so a dump
        // begins at root.
        table = {{"stage", root}, {"menustage", layer}, {"ok", button}, {"far", picture}};
        stage->addEventListener(event::EnterFrame, [this](Event&) { ++framesRun; });
    }

    // The callbacks capture the fixture and read its members when called, so they follow a tree
    // rebuilt by SetUp. The stores pointer is copied here, so a host made before another SetUp
    // must not be used after it.
    ScriptHost host() {
        ScriptHost h;
        h.frame = [this] { stage->advanceFrame(); };
        h.touch = [this](TouchPhase phase, double x, double y) {
            // Logged first and then sent to the real stage, so a test can check both the
            // coordinates and their effect, such as the button's Triggered event.
            touches.push_back({phase, x, y});
            stage->dispatchTouch(phase, x, y);
        };
        h.key = [this](int code) { events.push_back("key " + std::to_string(code)); };
        h.activation = [this](bool active) { events.push_back(active ? "activate" : "deactivate"); };
        // Returns a borrowed pointer that the table keeps alive, or null for an unknown name.
        h.resolve = [this](const std::string& name) -> DisplayObject* {
            auto it = table.find(name);
            return it == table.end() ? nullptr : it->second.get();
        };
        // The reverse of resolve, searching by address. An object outside the table gets an empty
        // string.
        h.nameOf = [this](const DisplayObject& o) {
            for (const auto& [name, object] : table) {
                if (object.get() == &o) return name;
            }
            return std::string();
        };
        h.stores = stores.get();
        h.screenshot = [this](const std::string& file) {
            events.push_back("shot " + file);
            // One file name is refused so that a test can see a failed screenshot become a script
            // error.
            return file != "denied.png";
        };
        // Only logs the seed. The runner's own reseeding is tested with this callback set to null.
        h.reseed = [this](std::uint64_t seed) { events.push_back("seed " + std::to_string(seed)); };
        return h;
    }
    // Clears both streams first, so out and err hold the text of the latest script alone. The new
    // runner means nothing set by one script, such as a watchdog, reaches the next.
    int run(const std::string& script) {
        out.str("");
        err.str("");
        ScriptRunner runner(host(), out, err);
        std::istringstream in(script);
        return runner.run(in);
    }

    struct TouchCall {
        TouchPhase phase;
        double x, y;
    };
    // Declared before the registry that is opened on it, so it is destroyed after that registry.
    TempFolder folder;
    std::unique_ptr<StoreRegistry> stores;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Container> root;
    // Shares ownership with the tree, so an object taken off the stage can still be found by name.
    std::map<std::string, std::shared_ptr<DisplayObject>> table;
    std::vector<TouchCall> touches;
    std::vector<std::string> events;
    int framesRun = 0;
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, FramesTapsAndDeviceEventsReachTheHost) {
    EXPECT_EQ(run("# a comment\n\nframes 3\ntap ok\nkey 27\ndeactivate\nactivate\nseed 42\n"), 0) << err.str();
    EXPECT_EQ(framesRun, 3);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    // The button spans 100 to 140 across and 200 to 220 down, which gives 120 and 210.
    EXPECT_DOUBLE_EQ(touches[0].x, 120);  // the button's centre in stage pixels
    EXPECT_DOUBLE_EQ(touches[0].y, 210);
    EXPECT_EQ(events, (std::vector<std::string>{"triggered", "key 27", "deactivate", "activate", "seed 42"}));
}

TEST_F(ScriptRunnerTest, TouchAndDragUseScreenPixels) {
    EXPECT_EQ(run("touch 10 20.5\ndrag 1 2 3 4\n"), 0) << err.str();
    // Two calls come from the touch and three from the drag, so indexes 3 and 4 are the drag's
    // move and its end.
    ASSERT_EQ(touches.size(), 5u);
    EXPECT_DOUBLE_EQ(touches[1].y, 20.5);
    EXPECT_EQ(touches[3].phase, TouchPhase::Moved);
    EXPECT_DOUBLE_EQ(touches[4].x, 3);
    EXPECT_DOUBLE_EQ(touches[4].y, 4);
}

TEST_F(ScriptRunnerTest, TapRefusesWhatIsNotOnScreen) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* script;
    };
    // Only the first case fails on the name itself. In the others the table still resolves it, and
    // the tap must be refused because of where the object is or whether it shows. The far picture
    // starts at x 500 on a stage 360 wide.
    const Case cases[] = {
        {"an unknown name", [] {}, "tap nothing\n"},
        {"a hidden layer above it", [this] { table["menustage"]->setVisible(false); }, "tap ok\n"},
        {"its own flag", [this] { table["ok"]->setVisible(false); }, "tap ok\n"},
        {"off the stage", [this] { table["menustage"]->removeFromParent(); }, "tap ok\n"},
        {"off the screen", [] {}, "tap far\n"},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh tree for each case
        // Looks the objects up in the table now, so it changes the tree that SetUp has just built.
        c.arrange();
        EXPECT_EQ(run(c.script), 1) << c.what;
        EXPECT_TRUE(touches.empty()) << c.what;
        std::string message = err.str();
        // One newline means the failure is told in a single line. The rfind from position 0 below
        // tests that the message starts with the prefix.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.what;
        EXPECT_EQ(message.rfind("script line 1: ", 0), 0u) << message;
    }
}

TEST_F(ScriptRunnerTest, ErrorsStopTheRunAtTheirLine) {
    const char* bad[] = {"jump 3", "frames", "frames -1", "frames x", "touch 1", "key esc", "dump a b",
                         "set Umbrafoldsysinfo chn", "store ../escape", "screenshot denied.png", "show nothing"};
    // The tree and the counter are not reset between these runs, so each adds its one leading
    // frame: 11 bad lines give 11 frames, where running on would have added 5 more each time.
    for (const char* line : bad) {
        EXPECT_EQ(run(std::string("frames 1\n") + line + "\nframes 5\n"), 1) << line;
        EXPECT_EQ(err.str().rfind("script line 2: ", 0), 0u) << line << ": " << err.str();
    }
    EXPECT_EQ(framesRun, static_cast<int>(std::size(bad)));  // the frames after the error never ran
}

TEST_F(ScriptRunnerTest, SetWritesAndFlushesAKeyAndStorePrintsIt) {
    // The JSON value is the rest of the line, so it may contain spaces, as in the list and in "x
    // y".
    EXPECT_EQ(run("set Umbrafoldsysinfo playdata {\"a\": [1, 2.0], \"b\": \"x y\"}\nset Umbrafoldsysinfo t 1.5\n"
                  "store Umbrafoldsysinfo\n"),
              0)
        << err.str();
    // Both keys sit in one store, and 2.0 keeps its decimal point when printed.
    EXPECT_EQ(out.str(), "{\"playdata\":{\"a\":[1,2.0],\"b\":\"x y\"},\"t\":1.5}\n");
    // Written to disk: a fresh registry reads it back.
    StoreRegistry again(folder.str(), [](const std::string&) {});
    EXPECT_EQ(again.open("Umbrafoldsysinfo").data().get("t").asReal(), 1.5);
    EXPECT_EQ(run("set Umbrafoldsysinfo t {broken\n"), 1);
}

TEST_F(ScriptRunnerTest, DumpWritesOneObjectALineUnderTheStageOrALayer) {
    table["ok"]->setAlpha(0.5);
    // The face is not in the table, and with its own name empty too the dump prints "-" for it.
    static_cast<Button&>(*table["ok"]).face()->setName("");
    EXPECT_EQ(run("hide menustage\ndump\n"), 0) << err.str();
    // A container's size is the box around its children, hidden or not. The children span x from
    // 100 to 530 and y from 0 to 220, hence w=430 and h=220. Each level is indented by two more
    // spaces.
    EXPECT_EQ(out.str(),
              "stage container tex=- x=0 y=0 w=430 h=220 visible=1 alpha=1\n"
              "  menustage container tex=- x=0 y=0 w=430 h=220 visible=0 alpha=1\n"
              "    ok button tex=button019 x=100 y=200 w=40 h=20 visible=1 alpha=0.5\n"
              "      - image tex=button019 x=0 y=0 w=40 h=20 visible=1 alpha=1\n"
              "    far image tex=image057 x=500 y=0 w=30 h=30 visible=1 alpha=1\n");
    // The layer is still hidden from the previous run, because the tree outlives the runner.
    // Naming an object makes it the first, unindented line of the dump.
    EXPECT_EQ(run("show menustage\ndump ok\n"), 0) << err.str();
    EXPECT_EQ(out.str().substr(0, 3), "ok ");
    EXPECT_TRUE(table["menustage"]->visible());
}

TEST_F(ScriptRunnerTest, ScreenshotAndTheDefaultReseedGoThroughTheHost) {
    EXPECT_EQ(run("screenshot shot.png\n"), 0) << err.str();
    EXPECT_EQ(events, (std::vector<std::string>{"shot shot.png"}));

    // Built by hand because run() always installs the logging reseed callback.
    ScriptHost h = host();
    h.reseed = nullptr;  // the default reseeds the shared source
    ScriptRunner runner(h, out, err);
    std::istringstream first("seed 7\n"), second("seed 7\n");
    runner.run(first);
    double a = core::Random::shared().next();
    // Without a real reseed the second draw would carry on the sequence and differ from the first.
    runner.run(second);
    EXPECT_EQ(core::Random::shared().next(), a);
}

TEST_F(ScriptRunnerTest, ExpectHoldsQuietlyAndAMismatchEndsTheRunWithOneLine) {
    // The expectations below read this store in later runs, so there is no point going on if it
    // was not written.
    ASSERT_EQ(run("set Umbrafoldsysinfo playdata [[0, -1], {\"gold\": 2.0}]\n"), 0) << err.str();
    table["ok"]->setAlpha(0.5);
    // In a dotted key a number picks a list element: playdata.0.1 takes the list [0, -1] and then
    // its second element, -1. Numbers compare by value, so 2 matches the stored 2.0. An object
    // without a texture reads as "-".
    const char* holding[] = {
        "expect store Umbrafoldsysinfo playdata [[0, -1], {\"gold\": 2.0}]",
        "expect store Umbrafoldsysinfo playdata.0.1 -1",
        "expect store Umbrafoldsysinfo playdata.1.gold 2",
        "expect view ok x 100",
        "expect view ok w 40",
        "expect view ok alpha 0.5",
        "expect view ok visible 1",
        "expect view ok tex \"button019\"",
        "expect view menustage tex \"-\"",
    };
    for (const char* line : holding) EXPECT_EQ(run(std::string(line) + "\n"), 0) << line << ": " << err.str();

    struct Case {
        const char* line;
        const char* message;
    };
    // A path that leads nowhere is "found nothing", which equals neither 0 nor false. The key
    // playdata.0.0.7 tries to step into the number 0 and so finds nothing.
    const Case failing[] = {
        {"expect store Umbrafoldsysinfo playdata.0.0 1",
         "script line 2: expect store Umbrafoldsysinfo playdata.0.0: found 0, expected 1\n"},
        {"expect store Umbrafoldsysinfo playdata.0.0.7 0",
         "script line 2: expect store Umbrafoldsysinfo playdata.0.0.7: found nothing, expected 0\n"},
        {"expect store Umbrafoldsysinfo nokey false",
         "script line 2: expect store Umbrafoldsysinfo nokey: found nothing, expected false\n"},
        {"expect view ok visible 0", "script line 2: expect view ok visible: found 1, expected 0\n"},
        {"expect view ok tex \"button102\"",
         "script line 2: expect view ok tex: found \"button019\", expected \"button102\"\n"},
        {"expect view ok colour 1",
         "script line 2: a view has no field \"colour\" (it has x, y, w, h, visible, alpha, tex)\n"},
        {"expect view nothing x 0", "script line 2: no object named \"nothing\"\n"},
        {"expect view ok x", "script line 2: usage: expect store NAME KEY[.INDEX...] JSON | expect view NAME FIELD JSON\n"},
        {"expect screen ok x 0",
         "script line 2: usage: expect store NAME KEY[.INDEX...] JSON | expect view NAME FIELD JSON\n"},
    };
    for (const Case& c : failing) {
        // Reset for each case, so the count of 1 below shows that the first line ran and the five
        // frames after the failure did not.
        framesRun = 0;
        EXPECT_EQ(run(std::string("frames 1\n") + c.line + "\nframes 5\n"), 1) << c.line;
        EXPECT_EQ(err.str(), c.message);
        EXPECT_EQ(framesRun, 1) << "nothing runs after a failed expectation";
    }
}

TEST_F(ScriptRunnerTest, AWatchdogStopsTheRunAtTheFirstFrameOverItsLimit) {
    // Reaching the limit is allowed: 3 + 2 frames use up exactly 5, and the 2 earlier ones are
    // free, which makes 7.
    EXPECT_EQ(run("frames 2\nwatchdog 5\nframes 3\nframes 2\n"), 0) << err.str();
    EXPECT_EQ(framesRun, 7) << "frames before the watchdog do not count";

    framesRun = 0;
    EXPECT_EQ(run("watchdog 5\nframes 3\nframes 3\nframes 100\n"), 1);
    EXPECT_EQ(framesRun, 5);
    EXPECT_EQ(err.str(), "script line 3: the watchdog set on line 1 ran out: more frames than it allows\n");

    framesRun = 0;
    EXPECT_EQ(run("watchdog 1\nframes 1\nwatchdog 4\nframes 4\n"), 0) << "a later watchdog replaces the earlier";
    EXPECT_EQ(run("watchdog 1\n"), 0);
    EXPECT_EQ(run("frames 9\n"), 0) << "a watchdog ends with its run";
    EXPECT_EQ(run("watchdog -3\n"), 1);
}

}  // namespace

// A scenario file and the beginnings it shares with others: commands of an included
// file run in place, a failure names the file and line where it happened and every
// file that included it.
class ScriptFilesTest : public ScriptRunnerTest {
protected:
    // Creates the folders in the name first, so "common/start.txt" needs no setup. Writing a name
    // again replaces its text.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.path() / name) << text;
    }
    // Clears err but neither the event log nor the frame count, which add up over several calls in
    // one test.
    int runFile(const std::string& name) {
        err.str("");
        return ScriptRunner(host(), out, err).runFile((folder.path() / name).string());
    }
    // The place as error messages spell it, with the same path that runFile passes in.
    std::string at(const std::string& name, int line) const {
        return (folder.path() / name).string() + ":" + std::to_string(line);
    }
};

TEST_F(ScriptFilesTest, AnIncludedFileRunsInPlaceRelativeToTheFileThatIncludesIt) {
    write("common/start.txt", "frames 2\ninclude tap.txt\n");
    write("common/tap.txt", "tap ok\n");
    // Including a file twice in a row is fine, since the first inclusion has ended by then. Each
    // pass adds 2 frames and one tap. The nested "include tap.txt" is looked up in common, beside
    // start.txt.
    write("scenario.txt", "key 1\ninclude common/start.txt\nkey 2\ninclude common/start.txt\n");
    EXPECT_EQ(runFile("scenario.txt"), 0) << err.str();
    EXPECT_EQ(framesRun, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"key 1", "triggered", "key 2", "triggered"}));
}

TEST_F(ScriptFilesTest, AFailureNamesItsFileAndLineAndEachFileThatIncludedIt) {
    write("common/start.txt", "frames 1\n\nexpect view ok visible 0\n");
    write("outer.txt", "# the way in\ninclude common/start.txt\n");
    write("scenario.txt", "frames 1\ninclude outer.txt\nframes 9\n");
    EXPECT_EQ(runFile("scenario.txt"), 1);
    // Blank lines and comments count as lines, hence 3 and 2. The including files follow from the
    // innermost outwards.
    EXPECT_EQ(err.str(), at("common/start.txt", 3) + ": expect view ok visible: found 1, expected 0 (included from " +
                             at("outer.txt", 2) + ") (included from " + at("scenario.txt", 2) + ")\n");
    EXPECT_EQ(framesRun, 2) << "nothing runs after the failure, in the included file or after it";

    write("after.txt", "include common/tap.txt\nexpect view ok visible 0\n");
    write("common/tap.txt", "tap ok\n");
    EXPECT_EQ(runFile("after.txt"), 1);
    EXPECT_EQ(err.str(), at("after.txt", 2) + ": expect view ok visible: found 1, expected 0\n")
        << "back in the including file, the failure is its own";
}

TEST_F(ScriptFilesTest, AMissingOrSelfIncludingFileIsAnError) {
    write("missing.txt", "include nowhere.txt\n");
    EXPECT_EQ(runFile("missing.txt"), 1);
    EXPECT_EQ(err.str(), at("missing.txt", 1) + ": " + (folder.path() / "nowhere.txt").string() + " is no script file\n");

    write("loop.txt", "frames 1\ninclude again.txt\n");
    // Closes the circle from loop.txt through again.txt and back. It is caught at the include,
    // before loop.txt can run its frame a second time, so the count stays at 1.
    write("again.txt", "include loop.txt\n");
    EXPECT_EQ(runFile("loop.txt"), 1);
    EXPECT_EQ(err.str(), at("again.txt", 1) + ": " + (folder.path() / "loop.txt").string() +
                             " includes itself (included from " + at("loop.txt", 2) + ")\n");
    EXPECT_EQ(framesRun, 1);
}

TEST_F(ScriptFilesTest, AWatchdogSetInAnIncludedFileNamesIt) {
    write("common/guard.txt", "watchdog 2\n");
    // The watchdog stays in force after its file has ended and stops these frames at 2.
    write("scenario.txt", "include common/guard.txt\nframes 5\n");
    EXPECT_EQ(runFile("scenario.txt"), 1);
    EXPECT_EQ(err.str(), at("scenario.txt", 2) + ": the watchdog set on " + at("common/guard.txt", 1) +
                             " ran out: more frames than it allows\n");
}

// `wait` runs frames until what it reads comes true, bounded by the watchdog.
TEST_F(ScriptRunnerTest, WaitRunsFramesUntilTheValueHoldsAndNoLongerThanItsWatchdog) {
    // The count of 7 holds because SetUp's counter has already counted the current frame when this
    // listener compares it.
    stage->addEventListener(event::EnterFrame, [this](Event&) {
        if (framesRun == 7) table["ok"]->setVisible(false);
    });
    EXPECT_EQ(run("watchdog 20\nwait view ok visible 0\nwait view ok visible 0\n"), 0) << err.str();
    EXPECT_EQ(framesRun, 7) << "it stops on the frame that brings the value, and waits no frame for a value that holds";

    // The new stage drops the listener above and the button is visible again, so the next wait can
    // never come true.
    SetUp();
    EXPECT_EQ(run("watchdog 3\nwait view ok visible 0\n"), 1);
    EXPECT_EQ(err.str(), "script line 2: wait view ok visible: still 1, not 0, when the watchdog set on line 1 ran out: "
                         "more frames than it allows\n");
    EXPECT_EQ(framesRun, 3);

    // The button is visible already, yet a wait without a watchdog is refused before its value
    // matters.
    EXPECT_EQ(run("wait view ok visible 1\n"), 1);
    EXPECT_EQ(err.str(), "script line 1: wait needs a watchdog to bound it\n");
    EXPECT_EQ(run("watchdog 3\nwait view ok\n"), 1);
    EXPECT_EQ(err.str(), "script line 2: usage: wait store NAME KEY[.INDEX...] JSON | wait view NAME FIELD JSON\n");
}
