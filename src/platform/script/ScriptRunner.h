#pragma once

#include <iostream>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "platform/script/ScriptHost.h"

namespace platform {

// Runs a test script against a host, one command a line:
//
//   frames N                 run N frames
//   tap NAME                 touch began and ended at the centre of the named object
//                            (an error unless it shows on screen)
//   touch X Y                began and ended at stage pixels
//   drag X1 Y1 X2 Y2         began at the first point, moved and ended at the second
//   key CODE                 a key press
//   deactivate | activate    the application loses or regains the foreground
//   store NAME               prints the store's data in its saved JSON form
//   set NAME KEY JSON        writes one key of a store's data and flushes it
//   dump [LAYER]             prints the display tree under "stage" or the layer
//   screenshot FILE          writes the present frame as a PNG
//   show LAYER | hide LAYER  sets the object's own visible flag
//   seed N                   reseeds the random source
//   expect PATH JSON         fails unless the value at PATH equals JSON, where PATH is
//                              store NAME KEY[.INDEX...]   a key of a store's data
//                              view NAME FIELD             x, y, w, h, visible, alpha or tex
//                            (numbers compare by value: 2 equals 2.0)
//   wait PATH JSON           runs frames until the value at PATH equals JSON, as
//                            `expect` reads it; only under a watchdog, which bounds it
//   watchdog FRAMES          fails once more than FRAMES frames have run since it;
//                            a later watchdog replaces it
//   include FILE             runs the commands of another script file, named relative
//                            to the folder of the file that includes it
//
// Blank lines and lines starting with # are skipped. The first error or failed
// expectation prints one line to the error stream and ends the run: "FILE:N: ..."
// for a script file ("script line N: ..." for a script with no file), followed by
// "(included from FILE:N)" for each file that included the one that failed.
class ScriptRunner {
public:
    explicit ScriptRunner(ScriptHost host, std::ostream& out = std::cout, std::ostream& err = std::cerr);

    // 0 when every command ran, 1 after an error.
    int run(std::istream& script);
    int runFile(const std::string& path);

private:
    int run(std::istream& script, const std::string& file);
    using Words = std::vector<std::string>;
    void execute(const std::string& line);
    void frames(const Words& w);
    void tap(const Words& w);
    void touch(const Words& w);
    void drag(const Words& w);
    void key(const Words& w);
    void activation(const Words& w, bool active);
    void printStore(const Words& w);
    void setStore(const Words& w, const std::string& line);
    void dump(const Words& w);
    void screenshot(const Words& w);
    void setShown(const Words& w, bool shown);
    void seed(const Words& w);
    void expect(const Words& w, const std::string& line);
    void watchdog(const Words& w);
    void wait(const Words& w, const std::string& line);
    void include(const Words& w);

    // Where a script's lines come from: a file, or a stream with no name.
    struct Source {
        std::string file;
        int line = 0;
    };
    void runLines(std::istream& script, const std::string& file);
    void runFrame();
    std::string position(const Source& source) const;
    std::string failure(const std::string& message) const;
    core::Value expectedValue(const Words& w, const std::string& line, const char* command) const;
    core::Value foundValue(const Words& w) const;

    core::Value storeValue(const std::string& store, const std::string& path) const;
    core::Value viewValue(const std::string& name, const std::string& field) const;

    DisplayObject& resolve(const std::string& name) const;
    void touchAt(TouchPhase phase, double x, double y) const;

    ScriptHost host_;
    std::ostream& out_;
    std::ostream& err_;
    // The file being run innermost last; left as it stood when a command failed.
    std::vector<Source> sources_;
    struct Watchdog {
        unsigned long frames;
        std::string setAt;
    };
    std::optional<Watchdog> watchdog_;
};

}  // namespace platform
