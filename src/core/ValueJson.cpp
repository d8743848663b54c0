/*
 * Turns a Value into JSON text and back without an intermediate tree in either direction. Going
 * out, one writer walks the value recursively and appends to a single string, counting the reals
 * it had to write as null. Coming back, parser events fill a stack of open containers, and each
 * finished one is put into the container below it until the root remains. Both directions share
 * one naming scheme: a leading "$" is reserved for the format, so a data name that starts with it
 * gains a second one. Malformed input and exceeded limits end in GameError, so no partial value is
 * returned.
 */
#include "core/ValueJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/GameError.h"
#include "core/SafeText.h"

#include <nlohmann/json.hpp>

namespace core {

namespace {

constexpr const char* kLengthKey = "$len";

// Doubling the "$" keeps data names apart from the format's own: a member really called "$len" is
// stored as "$$len" and cannot be mistaken for an array's length. unescapeName undoes this by
// dropping one character.
std::string escapeName(const std::string& name) { return name.starts_with('$') ? "$" + name : name; }

// A plain JSON list can carry neither named properties nor holes, so an array with either goes to
// lengthForm instead. A null entry is no hole and keeps the list dense.
bool isDenseList(const Value& array) {
    if (!array.membersView().empty()) return false;
    for (const auto& item : array.itemsView()) {
        if (item.isUndefined()) return false;
    }
    return true;
}

// Reads a stored name back: "$$x" was "$x"; a lone "$" prefix is no name we write.
std::string unescapeName(const std::string& key) {
    if (!key.starts_with('$')) return key;
    if (key.starts_with("$$")) return key.substr(1);
    throw GameError("unknown reserved name '" + key + "' in saved data");
}

}  // namespace

namespace {

// Writes the saved form straight into text: no intermediate tree, since a save is
// written after every battle step.
class Writer {
public:
    std::string out;
    // Each NaN or infinity written as null is counted here, since it reads back as null and not as
    // a number; the count goes to the caller with the text.
    int nonFinite = 0;

    void value(const Value& value) {
        using Kind = Value::Kind;
        switch (value.kind()) {
            // Undefined is not expected here: write refuses it at the root, members and lengthForm
            // skip it, and list runs only on arrays without holes.
            case Kind::Undefined:
            case Kind::Null: out += "null"; break;
            case Kind::Bool: out += value.asBool() ? "true" : "false"; break;
            case Kind::Int: integer(value.asInt()); break;
            case Kind::Real: real(value.asReal()); break;
            case Kind::Text: text(value.textView()); break;
            case Kind::Object: object(value); break;
            case Kind::Array: isDenseList(value) ? list(value) : lengthForm(value); break;
        }
    }

    // The stamp name goes out as it stands, neither "$"-escaped nor JSON-escaped, so it must need
    // no escaping and must not equal a stored member name. The stamp must not be negative, because
    // takeStamp refuses such a one.
    void stampedObject(const Value& value, std::string_view stampName, std::int64_t stamp) {
        out += "{\"";
        out += stampName;
        out += "\":";
        integer(stamp);
        // The stamp is already written, so even the first member needs a comma before it.
        bool first = false;
        members(value, first);
        out += '}';
    }

private:
    void integer(std::int64_t n) {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
    }

    // Shortest digits that read back as the same double, always with a point or an
    // exponent so that the reader keeps it a real.
    void real(double d) {
        // JSON has no NaN or infinity. They must leave before the digits are made, or "inf" would
        // get ".0" appended below.
        if (!std::isfinite(d)) {
            ++nonFinite;
            out += "null";
            return;
        }
        char buffer[32];
        std::string_view digits(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, d).ptr - buffer));
        out += digits;
        // 3.0 converts to "3", which would read back as an int, so it becomes "3.0"; 1e300
        // converts to "1e+300" and stays as it is.
        if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
    }

    // A JSON string; bytes that are not UTF-8 become U+FFFD, so a save never fails on a text.
    void text(std::string_view s) {
        out += '"';
        for (std::size_t i = 0; i < s.size();) {
            // Runs of plain characters, nearly every text of a save, go in whole.
            const std::size_t plain = plainRun(s, i);
            if (plain > i) {
                out.append(s.data() + i, plain - i);
                i = plain;
                continue;
            }
            auto c = static_cast<unsigned char>(s[i]);
            if (c < 0x80) {
                escapeAscii(static_cast<char>(c));
                ++i;
                continue;
            }
            std::size_t length = SafeText::sequenceLength(s, i);
            if (length == 0) {
                // Only one byte is skipped for each replacement, so a valid sequence right after a
                // broken byte is still found.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.substr(i, length));
                i += length;
            }
        }
        out += '"';
    }

    // The end of the run of printable ASCII from `i` that needs no escape.
    static std::size_t plainRun(std::string_view s, std::size_t i) {
        while (i < s.size()) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
            ++i;
        }
        return i;
    }

    void escapeAscii(char c) {
        switch (c) {
            case '"': out += "\\\""; return;
            case '\\': out += "\\\\"; return;
            case '\n': out += "\\n"; return;
            case '\r': out += "\\r"; return;
            case '\t': out += "\\t"; return;
            case '\b': out += "\\b"; return;
            case '\f': out += "\\f"; return;
            default: break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }

    void name(const std::string& key) {
        text(escapeName(key));
        out += ':';
    }

    void members(const Value& value, bool& first) {
        for (const auto& [key, member] : value.membersView()) {
            // An undefined member is left out and is simply missing after reading. The test stands
            // before the comma, so a skipped member leaves no stray one.
            if (member.isUndefined()) continue;
            if (!first) out += ',';
            first = false;
            name(key);
            this->value(member);
        }
    }

    void object(const Value& value) {
        out += '{';
        bool first = true;
        members(value, first);
        out += '}';
    }


    void list(const Value& value) {
        out += '[';
        bool first = true;
        for (const auto& item : value.itemsView()) {
            if (!first) out += ',';
            first = false;
            this->value(item);
        }
        out += ']';
    }

    // Writes the length first, then the filled indices, then the named properties: three entries
    // with only the middle one set to 7 become {"$len":3,"1":7}. The length keeps trailing holes,
    // which the indices alone could not show.
    void lengthForm(const Value& value) {
        out += "{\"";
        out += kLengthKey;
        out += "\":";
        integer(static_cast<std::int64_t>(value.length()));
        const auto& items = value.itemsView();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].isUndefined()) continue;
            out += ",\"";
            integer(static_cast<std::int64_t>(i));
            out += "\":";
            this->value(items[i]);
        }
        bool first = false;
        members(value, first);
        out += '}';
    }
};

}  // namespace

namespace {

// Builds values straight from the parser's events, with no intermediate tree. An
// object is read as it stands and, when it closes, turned into the array it stands
// for if it has "$len". Saves are outside input: nesting is limited so that no file
// can exhaust the stack.
class Reader : public nlohmann::json_sax<nlohmann::json> {
public:
    static constexpr std::size_t kMaxDepth = 256;

    Reader() = default;
    // The name is kept as a view, so its text must outlive the reader. An empty name turns stamp
    // handling off.
    explicit Reader(std::string_view stampName) : stampName_(stampName) {}
    std::int64_t stamp() const { return stamp_; }

    // Moves the root out, so it can be called only once for a parse.
    Value result() {
        if (!done_) throw GameError("saved data ended early");
        return std::move(root_);
    }

    bool null() override { return put(Value::null()); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<std::int64_t>(n))); }
    // A whole number up to 9223372036854775807 stays an int; from 9223372036854775808 on it no
    // longer fits and becomes a real, which may round it.
    bool number_unsigned(number_unsigned_t u) override {
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return put(Value(static_cast<std::int64_t>(u)));
        }
        return put(Value(static_cast<double>(u)));
    }
    bool number_float(number_float_t d, const string_t&) override { return put(Value(static_cast<double>(d))); }
    bool string(string_t& s) override { return put(Value(std::string_view(s))); }
    bool binary(binary_t&) override { throw GameError("saved data holds binary data"); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
        // The name waits in its own object's frame while the member's value is read, so nested
        // objects with keys of their own do not disturb it.
        frames_.back().key = std::move(k);
        return true;
    }
    // The conversion runs before close pops the frame, as it reads the container there and needs
    // the depth to recognise the outermost object.
    bool end_object() override { return close(fromObjectForm(frames_.back().container)); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(frames_.back().container); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        throw GameError(std::string("not valid JSON: ") + e.what());
    }

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool open(Value container) {
        // The outermost container counts as the first level, so 256 may be open at once and the
        // next one throws.
        if (frames_.size() >= kMaxDepth) throw GameError("saved data is nested too deeply");
        frames_.push_back({std::move(container), {}});
        return true;
    }
    // Takes the container by value, because popping the frame destroys the frame's own handle to
    // it.
    bool close(Value finished) {
        frames_.pop_back();
        return put(std::move(finished));
    }
    void spend(std::size_t entries) {
        entries_ += entries;
        if (entries_ > ValueJson::kEntryBudget) throw GameError("saved data declares more entries than any save holds");
    }
    // Every finished value passes through here, containers once they close. With no frame open it
    // is the root; otherwise it joins the innermost open container. When a name repeats within one
    // object, the last value wins.
    bool put(Value v) {
        spend(1);
        if (frames_.empty()) {
            root_ = std::move(v);
            done_ = true;
        } else if (frames_.back().container.isArray()) {
            frames_.back().container.push(std::move(v));
        } else {
            frames_.back().container.members()[frames_.back().key] = std::move(v);
        }
        return true;
    }

    // A closed object: the array of the "$len" form, or the object with its names read back.
    Value fromObjectForm(const Value& object) {
        auto& members = object.members();
        // Only the outermost object closes with a single frame open. The stamp has to go before
        // the names are read back, or it would be taken for data, or refused if it starts with one
        // "$".
        if (frames_.size() == 1 && !stampName_.empty()) takeStamp(members);
        if (members.contains(kLengthKey)) return arrayFromLengthForm(members);
        Value plain = Value::object();
        // Names change, so the members move into a new object; the old one is dropped when its
        // frame is popped.
        for (auto& [key, member] : members) plain.members().emplace(unescapeName(key), std::move(member));
        return plain;
    }

    // The stamp stands beside the top-level names and is no name of the data.
    void takeStamp(std::map<std::string, Value, std::less<>>& members) {
        const auto found = members.find(stampName_);
        // Without a stamp in the text, stamp() stays 0 and reading goes on.
        if (found == members.end()) return;
        if (!found->second.isInt() || found->second.asInt() < 0) throw GameError("saved data has a bad stamp");
        stamp_ = found->second.asInt();
        members.erase(found);
    }

    // The holes a length declares count against the budget before any is made, so a
    // short file cannot stand for a huge array.
    Value arrayFromLengthForm(std::map<std::string, Value, std::less<>>& members) {
        const Value& length = members.find(kLengthKey)->second;
        if (!length.isInt() || length.asInt() < 0 || length.asInt() > ValueJson::kMaxLength) {
            throw GameError("saved array has a bad length");
        }
        auto size = static_cast<std::size_t>(length.asInt());
        // For {"$len":3,"0":5} the two values have cost 2, the declared length adds 3 and the
        // finished array 1, making 6 in all.
        spend(size);
        Value array = Value::array(size);
        for (auto& [key, item] : members) {
            if (key == kLengthKey) continue;
            std::size_t index = 0;
            // Entries are placed by index, so the map's text order, with "10" before "2", does not
            // matter, and indices that are not named stay holes. A key such as "01" is no
            // canonical index and becomes a named property.
            if (Value::parseIndex(key, index)) {
                if (index >= size) throw GameError("saved array index " + key + " is past its length");
                array.items()[index] = std::move(item);
            } else {
                array.members().emplace(unescapeName(key), std::move(item));
            }
        }
        return array;
    }

    std::vector<Frame> frames_;
    Value root_;
    bool done_ = false;
    std::size_t entries_ = 0;  // values read plus holes declared
    std::string_view stampName_;
    std::int64_t stamp_ = 0;
};

}  // namespace

ValueJson::Written ValueJson::write(const Value& value) {
    // Undefined would come out as null and read back as a different value, so it is refused at the
    // root.
    if (value.isUndefined()) throw GameError("undefined has no saved form");
    Writer writer;
    writer.value(value);
    return {std::move(writer.out), writer.nonFinite};
}

ValueJson::Written ValueJson::writeStamped(const Value& object, std::string_view stampName, std::int64_t stamp) {
    // stampedObject writes named members only, so the entries of an array would be lost.
    if (!object.isObject()) throw GameError("only a keyed object takes a stamp");
    Writer writer;
    writer.stampedObject(object, stampName, stamp);
    return {std::move(writer.out), writer.nonFinite};
}

namespace {

Value parse(std::string_view text, Reader& reader) {
    try {
        nlohmann::json::sax_parse(text, &reader);
    } catch (const nlohmann::json::exception& e) {
        // Turns the library's own exceptions into GameError, with the same wording parse_error
        // uses.
        throw GameError(std::string("not valid JSON: ") + e.what());
    }
    return reader.result();
}

}  // namespace

Value ValueJson::read(std::string_view text) {
    Reader reader;
    return parse(text, reader);
}

ValueJson::Stamped ValueJson::readStamped(std::string_view text, std::string_view stampName) {
    Reader reader(stampName);
    // The stamp is found while parsing, so it can be asked for only after this line.
    Value value = parse(text, reader);
    return {std::move(value), reader.stamp()};
}

}  // namespace core
