/*
 * Runs a line-based script against a ScriptHost: execute splits a line into words and passes them
 * to the method for its first word. Trouble is signalled by throwing; run catches it, prints one
 * message with the position and answers 1, so the first failure ends the script. sources_ is the
 * stack of open scripts, innermost last, from which positions are told. The optional watchdog_ is
 * a frame budget that frames and wait share through runFrame, across included files too.
 */
#include "platform/script/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameError.h"
#include "core/Random.h"
#include "core/ValueJson.h"
#include "platform/display/Stage.h"
#include "platform/script/DisplayDump.h"
#include "platform/store/StoreRegistry.h"

namespace platform {

namespace {

using core::GameError;

// Numbers compare by value, so that 2 in a script matches a stored 2.0.
bool sameValue(const core::Value& found, const core::Value& expected) {
    if (found.isNumber() && expected.isNumber()) return found.asReal() == expected.asReal();
    return found == expected;
}

std::string shown(const core::Value& value) {
    if (value.isUndefined()) return "nothing";
    return core::ValueJson::write(value).text;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void expectArgs(const std::vector<std::string>& w, std::size_t count, const char* usage) {
    if (w.size() != count + 1) throw GameError(std::string("usage: ") + usage);
}

template <class T>
T parseWhole(const std::string& text, const char* what) {
    T value{};
    // from_chars takes no leading blank or plus sign, and no minus for an unsigned type. "12x"
    // parses but stops before the x, so the end is checked as well; a number too big for T comes
    // back as an error.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw GameError(std::string(what) + " must be a whole number, not \"" + text + "\"");
    }
    return value;
}

double parseCoordinate(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw GameError("a coordinate must be a number, not \"" + text + "\"");
    }
    return value;
}

// The text after the first `words` words of the line, trimmed.
std::string restAfterWords(const std::string& line, int words) {
    // Cuts from the original line because splitting would lose the blanks inside JSON text. Each
    // round steps over blanks and then a word: with 3 words, the line set prefs title "a  b"
    // leaves "a  b" with both blanks kept.
    std::size_t at = 0;
    for (int i = 0; i < words; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return {};
    }
    std::size_t begin = line.find_first_not_of(" \t", at);
    if (begin == std::string::npos) return {};
    std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(begin, end - begin + 1);
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptHost host, std::ostream& out, std::ostream& err)
    : host_(std::move(host)), out_(out), err_(err) {
    // With these two filled in, dump and seed can use them without a test.
    if (!host_.nameOf) host_.nameOf = [](const DisplayObject& o) { return o.name(); };
    if (!host_.reseed) host_.reseed = [](std::uint64_t seed) { core::Random::shared().reseed(seed); };
}

int ScriptRunner::runFile(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        err_ << "script: " << path << " is no script file\n";
        return 1;
    }
    std::ifstream file(path);
    if (!file) {
        err_ << "script: cannot open " << path << '\n';
        return 1;
    }
    return run(file, path);
}

int ScriptRunner::run(std::istream& script) { return run(script, ""); }

int ScriptRunner::run(std::istream& script, const std::string& file) {
    // A run that failed leaves its sources on the stack, since the throw skips the pop in
    // runLines; its watchdog would likewise last into the next run.
    sources_.clear();
    watchdog_.reset();
    try {
        runLines(script, file);
    } catch (const std::exception& e) {
        err_ << failure(e.what()) << '\n';
        return 1;
    } catch (...) {
        err_ << failure("failed") << '\n';
        return 1;
    }
    return 0;
}

void ScriptRunner::runLines(std::istream& script, const std::string& file) {
    sources_.push_back(Source{file, 0});
    for (std::string line; std::getline(script, line);) {
        ++sources_.back().line;
        execute(line);
    }
    // Reached only when the lines ran without a throw: after one, the stack must stay as it was
    // for failure to read.
    sources_.pop_back();
}

std::string ScriptRunner::position(const Source& source) const {
    if (source.file.empty()) return "line " + std::to_string(source.line);
    return source.file + ":" + std::to_string(source.line);
}

std::string ScriptRunner::failure(const std::string& message) const {
    const Source& innermost = sources_.back();
    std::string text = (innermost.file.empty() ? "script " : "") + position(innermost) + ": " + message;
    for (auto it = std::next(sources_.rbegin()); it != sources_.rend(); ++it) {
        text += " (included from " + position(*it) + ")";
    }
    return text;
}

void ScriptRunner::execute(const std::string& line) {
    Words w = splitWords(line);
    // splitWords gives no empty words, so w[0] has a first character.
    if (w.empty() || w[0][0] == '#') return;
    const std::string& command = w[0];
    if (command == "frames") frames(w);
    else if (command == "tap") tap(w);
    else if (command == "touch") touch(w);
    else if (command == "drag") drag(w);
    else if (command == "key") key(w);
    else if (command == "deactivate") activation(w, false);
    else if (command == "activate") activation(w, true);
    else if (command == "store") printStore(w);
    else if (command == "set") setStore(w, line);
    else if (command == "dump") dump(w);
    else if (command == "screenshot") screenshot(w);
    else if (command == "show") setShown(w, true);
    else if (command == "hide") setShown(w, false);
    else if (command == "seed") seed(w);
    else if (command == "expect") expect(w, line);
    else if (command == "watchdog") watchdog(w);
    else if (command == "wait") wait(w, line);
    else if (command == "include") include(w);
    else throw GameError("unknown command \"" + command + "\"");
}

DisplayObject& ScriptRunner::resolve(const std::string& name) const {
    DisplayObject* object = host_.resolve ? host_.resolve(name) : nullptr;
    if (!object) throw GameError("no object named \"" + name + "\"");
    return *object;
}

void ScriptRunner::touchAt(TouchPhase phase, double x, double y) const {
    if (!host_.touch) throw GameError("this host takes no touches");
    host_.touch(phase, x, y);
}

void ScriptRunner::frames(const Words& w) {
    expectArgs(w, 1, "frames N");
    auto count = parseWhole<unsigned long>(w[1], "the frame count");
    for (unsigned long i = 0; i < count; ++i) runFrame();
}

void ScriptRunner::runFrame() {
    if (!host_.frame) throw GameError("this host runs no frames");
    // The budget is tested before the frame runs: watchdog 3 lets three frames through, and the
    // fourth throws without reaching the host.
    if (watchdog_ && watchdog_->frames-- == 0) {
        throw GameError("the watchdog set on " + watchdog_->setAt + " ran out: more frames than it allows");
    }
    host_.frame();
}

void ScriptRunner::tap(const Words& w) {
    expectArgs(w, 1, "tap NAME");
    DisplayObject& object = resolve(w[1]);
    Stage* stage = object.stage();
    if (!stage || !object.isShowing()) throw GameError("\"" + w[1] + "\" is not visible on screen");
    Point centre = object.bounds(nullptr).centre();
    // The far edges are outside: on a stage 800 wide, a centre at 799.5 can be tapped and one at
    // 800 cannot.
    if (centre.x < 0 || centre.y < 0 || centre.x >= stage->stageWidth() || centre.y >= stage->stageHeight()) {
        throw GameError("\"" + w[1] + "\" lies off the screen");
    }
    touchAt(TouchPhase::Began, centre.x, centre.y);
    touchAt(TouchPhase::Ended, centre.x, centre.y);
}

void ScriptRunner::touch(const Words& w) {
    expectArgs(w, 2, "touch X Y");
    double x = parseCoordinate(w[1]), y = parseCoordinate(w[2]);
    touchAt(TouchPhase::Began, x, y);
    touchAt(TouchPhase::Ended, x, y);
}

void ScriptRunner::drag(const Words& w) {
    expectArgs(w, 4, "drag X1 Y1 X2 Y2");
    double x1 = parseCoordinate(w[1]), y1 = parseCoordinate(w[2]);
    double x2 = parseCoordinate(w[3]), y2 = parseCoordinate(w[4]);
    touchAt(TouchPhase::Began, x1, y1);
    // One jump to the end point, with no frame run between the three phases.
    touchAt(TouchPhase::Moved, x2, y2);
    touchAt(TouchPhase::Ended, x2, y2);
}

void ScriptRunner::key(const Words& w) {
    expectArgs(w, 1, "key CODE");
    int code = parseWhole<int>(w[1], "the key code");
    if (!host_.key) throw GameError("this host takes no keys");
    host_.key(code);
}

void ScriptRunner::activation(const Words& w, bool active) {
    expectArgs(w, 0, active ? "activate" : "deactivate");
    if (!host_.activation) throw GameError("this host has no activation events");
    host_.activation(active);
}

void ScriptRunner::printStore(const Words& w) {
    expectArgs(w, 1, "store NAME");
    if (!host_.stores) throw GameError("this host has no stores");
    out_ << core::ValueJson::write(host_.stores->open(w[1]).data()).text << '\n';
}

void ScriptRunner::setStore(const Words& w, const std::string& line) {
    if (w.size() < 4) throw GameError("usage: set NAME KEY JSON");
    if (!host_.stores) throw GameError("this host has no stores");
    // Read before the store is opened, so if reading throws, the store is left as it was.
    core::Value value = core::ValueJson::read(restAfterWords(line, 3));
    Store& store = host_.stores->open(w[1]);
    store.data().set(w[2], value);
    if (!store.flush()) throw GameError("store \"" + w[1] + "\" could not be written");
}

void ScriptRunner::dump(const Words& w) {
    if (w.size() > 2) throw GameError("usage: dump [LAYER]");
    DisplayDump::write(out_, resolve(w.size() == 2 ? w[1] : "stage"), host_.nameOf);
}

void ScriptRunner::screenshot(const Words& w) {
    expectArgs(w, 1, "screenshot FILE");
    if (!host_.screenshot) throw GameError("this host takes no screenshots");
    if (!host_.screenshot(w[1])) throw GameError("the screenshot \"" + w[1] + "\" could not be written");
}

void ScriptRunner::setShown(const Words& w, bool shown) {
    expectArgs(w, 1, shown ? "show LAYER" : "hide LAYER");
    resolve(w[1]).setVisible(shown);
}

void ScriptRunner::seed(const Words& w) {
    expectArgs(w, 1, "seed N");
    host_.reseed(parseWhole<std::uint64_t>(w[1], "the seed"));
}

// The expected value of `expect` and `wait`, whose paths read alike.
core::Value ScriptRunner::expectedValue(const Words& w, const std::string& line, const char* command) const {
    // At least five words, not exactly five, because the JSON may hold blanks: expect store prefs
    // list [1, 2] has six, and everything after the fourth is read.
    if (w.size() < 5 || (w[1] != "store" && w[1] != "view")) {
        throw GameError(std::string("usage: ") + command + " store NAME KEY[.INDEX...] JSON | " + command +
                        " view NAME FIELD JSON");
    }
    return core::ValueJson::read(restAfterWords(line, 4));
}

core::Value ScriptRunner::foundValue(const Words& w) const {
    return w[1] == "store" ? storeValue(w[2], w[3]) : viewValue(w[2], w[3]);
}

void ScriptRunner::expect(const Words& w, const std::string& line) {
    const core::Value expected = expectedValue(w, line, "expect");
    const core::Value found = foundValue(w);
    // A store path that leads nowhere gives an undefined value, which the message shows as
    // "nothing".
    if (!sameValue(found, expected)) {
        throw GameError("expect " + w[1] + " " + w[2] + " " + w[3] + ": found " + shown(found) + ", expected " +
                        shown(expected));
    }
}

void ScriptRunner::wait(const Words& w, const std::string& line) {
    const core::Value expected = expectedValue(w, line, "wait");
    // Without a limit, a value that never comes would keep the loop below running for ever.
    if (!watchdog_) throw GameError("wait needs a watchdog to bound it");
    // Compares before each frame, so a value that already matches costs none. When runFrame
    // throws, found is still the value from before that frame, and the new message puts it in
    // front of the cause.
    for (core::Value found = foundValue(w); !sameValue(found, expected); found = foundValue(w)) {
        try {
            runFrame();
        } catch (const GameError& e) {
            throw GameError("wait " + w[1] + " " + w[2] + " " + w[3] + ": still " + shown(found) + ", not " +
                            shown(expected) + ", when " + e.what());
        }
    }
}

core::Value ScriptRunner::storeValue(const std::string& store, const std::string& path) const {
    if (!host_.stores) throw GameError("this host has no stores");
    core::Value value = host_.stores->open(store).data();
    for (std::size_t begin = 0; begin <= path.size();) {
        // find gives npos for the last part, which min turns into the end of the path. For items.0
        // the parts are items (0 to 5) and 0 (6 to 7); begin is then 8, past the size of 7, and
        // the loop ends.
        std::size_t end = std::min(path.find('.', begin), path.size());
        // A path that goes on below a plain value finds nothing rather than failing, so wait can
        // watch for something not stored yet.
        if (!value.isArray() && !value.isObject()) return core::Value();
        value = value.get(std::string_view(path).substr(begin, end - begin));
        begin = end + 1;
    }
    return value;
}

core::Value ScriptRunner::viewValue(const std::string& name, const std::string& field) const {
    core::Value value = DisplayDump::field(resolve(name), field);
    if (value.isUndefined()) {
        throw GameError("a view has no field \"" + field + "\" (it has " + DisplayDump::kFields + ")");
    }
    return value;
}

void ScriptRunner::watchdog(const Words& w) {
    expectArgs(w, 1, "watchdog FRAMES");
    // Replaces an earlier watchdog, so its unused frames are lost and counting starts afresh.
    watchdog_ = Watchdog{parseWhole<unsigned long>(w[1], "the frame limit"), position(sources_.back())};
}

void ScriptRunner::include(const Words& w) {
    expectArgs(w, 1, "include FILE");
    const std::string& including = sources_.back().file;
    // Relative to the including script: tests/a.txt including ../b.txt gives b.txt. A script read
    // from a stream has no file name, so there the path stays relative to the working directory.
    const std::filesystem::path path =
        (std::filesystem::path(including).parent_path() / w[1]).lexically_normal();
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) throw GameError(path.string() + " is no script file");
    for (const Source& open : sources_) {
        // equivalent compares the files themselves, so another spelling of an open script's path,
        // or a link to it, is caught too. Only open scripts are on the stack, so one file may be
        // included twice in a row.
        if (!open.file.empty() && std::filesystem::equivalent(open.file, path, ignored)) {
            throw GameError(path.string() + " includes itself");
        }
    }
    std::ifstream file(path);
    if (!file) throw GameError("cannot open " + path.string());
    runLines(file, path.string());
}

}  // namespace platform
