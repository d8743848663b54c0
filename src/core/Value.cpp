/*
 * Implements a dynamically typed value with the conversions, keyed access and comparisons of a
 * script runtime. Scalars and short texts lie inside the Value, while longer texts, arrays and
 * objects live in counted nodes, so several Values can hold the same container and see each
 * other's changes. Reads and writes by key first sort the key into an index or a name and then
 * reach the entries or the members. Three ways of copying build on this: deepCopy() makes
 * everything anew, deepCopySharing() reuses unchanged parts of an earlier copy, and deepCopyInto()
 * overwrites a spare copy in place.
 */
#include "core/Value.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/GameError.h"

namespace core {

namespace {

// Past this an index write is a fault, not a wish for a sparse array the size of memory.
constexpr std::size_t kMaxArrayLength = 10'000'000;

// 2^53: beyond it a double no longer holds every whole number.
constexpr double kSafeWhole = 9007199254740992.0;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// "0x1F", "0o17", "0b101": whole numbers in another base, no sign allowed.
double radixNumber(std::string_view digits, int base) {
    if (digits.empty()) return std::nan("");
    double result = 0;
    for (char c : digits) {
        // Letters beyond the base still get a digit value and are then refused by the range test:
        // '8' in base 8 gives NaN, while "1F" in base 16 runs 1, then 1 * 16 + 15 = 31.
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'z') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z') d = c - 'A' + 10;
        if (d < 0 || d >= base) return std::nan("");
        result = result * base + d;
    }
    return result;
}

// The decimal grammar: sign, digits with an optional point (at least one digit), optional exponent.
bool isDecimalLiteral(std::string_view s) {
    // Guards the call to strtod, which by itself would also take "inf", "nan", hex floats and text
    // with a tail. "5." and ".5" pass, while "." has no digit and "1e" no exponent digit, so both
    // fail.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

}  // namespace

bool Value::parseIndex(std::string_view key, std::size_t& index) {
    // Nine digits at most keep the sum below from overflowing. A leading zero is refused so that
    // each index has a single spelling: "7" is an index, "07" a name. On false the caller's index
    // is left untouched.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return false;
    std::size_t value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    index = value;
    return true;
}

namespace {

std::string indexText(std::size_t index) { return std::to_string(index); }

// The key a Value names: an index when it is a whole number in range, else its text.
std::variant<std::size_t, std::string> keyOf(const Value& key) {
    // 3.0 becomes index 3, while 2.5 and -1 fall through to their texts "2.5" and "-1", which are
    // names. A whole number from the length limit up also goes on as text, and if that has no more
    // than nine digits it still parses as an index, so setIndex() gets to refuse it.
    if (key.isNumber()) {
        double d = key.toNumber();
        if (d >= 0 && d < static_cast<double>(kMaxArrayLength) && d == std::floor(d)) {
            return static_cast<std::size_t>(d);
        }
    }
    std::string text = key.toText();
    std::size_t index = 0;
    if (Value::parseIndex(text, index)) return index;
    return text;
}

}  // namespace

Value::Value(std::string_view s) : kind_(Kind::Text) {
    if (s.size() <= kInlineText) {
        // Zeros past the end, so that equal short texts are equal in every byte.
        std::memset(u_.raw, 0, sizeof u_.raw);
        std::memcpy(u_.raw, s.data(), s.size());
        length_ = static_cast<std::uint8_t>(s.size());
        return;
    }
    // Too long for the inline bytes, so the text moves to a node; kInNode in the length field
    // marks that the union holds a pointer.
    auto* node = new TextData;
    node->text = s;
    u_.p = node;
    length_ = kInNode;
}

// Takes over a freshly made node without raising its count, so the node must not already belong to
// another Value.
Value Value::adopt(ArrayData* node) {
    Value v;
    v.kind_ = Kind::Array;
    v.length_ = kInNode;
    v.u_.p = node;
    return v;
}

Value Value::adopt(ObjectData* node) {
    Value v;
    v.kind_ = Kind::Object;
    v.length_ = kInNode;
    v.u_.p = node;
    return v;
}

void Value::release() noexcept {
    // Only the holder that brings the count to zero goes on to delete. The node is then deleted as
    // its real type, which the kind tells, because the union keeps just a pointer to the common
    // base.
    if (!counted() || --u_.p->refs != 0) return;
    switch (kind_) {
        case Kind::Text: delete static_cast<TextData*>(u_.p); break;
        case Kind::Array: delete static_cast<ArrayData*>(u_.p); break;
        default: delete static_cast<ObjectData*>(u_.p); break;
    }
}

Value Value::array(std::size_t length) {
    // Refused before the node is made, so a wild length costs no memory.
    if (length > kMaxArrayLength) throw GameError("array length " + std::to_string(length) + " is too large");
    Value v = adopt(new ArrayData);
    v.arrayNode().items.resize(length);
    return v;
}

Value Value::array(std::initializer_list<Value> items) {
    Value v = adopt(new ArrayData);
    v.arrayNode().items.assign(items.begin(), items.end());
    return v;
}

Value Value::object() {
    return adopt(new ObjectData);
}

Value Value::object(std::initializer_list<std::pair<const std::string, Value>> members) {
    Value v = object();
    // Going through set() gives the list the usual write rules: a member given as undefined is
    // left out, and a repeated key keeps its last value.
    for (const auto& [key, value] : members) v.set(key, value);
    return v;
}

Value Value::number(double d) {
    // Whole numbers up to 2^53 in size are stored as Int, so 3.0 becomes Int 3 while 2.5 stays
    // Real. NaN fails the first test and the infinities the second, which keeps both away from the
    // cast.
    if (d == std::floor(d) && std::fabs(d) <= kSafeWhole) return Value(static_cast<std::int64_t>(d));
    return Value(d);
}

const char* Value::kindName(Kind kind) {
    switch (kind) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Int: return "int";
        case Kind::Real: return "real";
        case Kind::Text: return "text";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    return "?";
}

bool Value::isTruthy() const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null: return false;
        case Kind::Bool: return u_.b;
        case Kind::Int: return u_.i != 0;
        case Kind::Real: {
            double d = u_.d;
            return d != 0 && !std::isnan(d);
        }
        case Kind::Text: return !text().empty();
        // A container counts as true even when empty, unlike an empty text.
        case Kind::Array:
        case Kind::Object: return true;
    }
    return false;
}

double Value::numberFromText(std::string_view text) {
    std::string_view s = trim(text);
    // Blank text reads as 0, not as NaN.
    if (s.empty()) return 0;
    // A bare "0x" is too short for this branch and a signed "-0x10" does not start with '0'; both
    // end at the decimal check below and give NaN. "010" has no base letter and reads as decimal
    // 10.
    if (s.size() > 2 && s[0] == '0') {
        char p = s[1];
        if (p == 'x' || p == 'X') return radixNumber(s.substr(2), 16);
        if (p == 'o' || p == 'O') return radixNumber(s.substr(2), 8);
        if (p == 'b' || p == 'B') return radixNumber(s.substr(2), 2);
    }
    std::string_view unsigned_ = s;
    bool negative = false;
    if (!unsigned_.empty() && (unsigned_[0] == '+' || unsigned_[0] == '-')) {
        negative = unsigned_[0] == '-';
        unsigned_.remove_prefix(1);
    }
    if (unsigned_ == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (!isDecimalLiteral(s)) return std::nan("");
    // strtod needs a terminating zero, which a view does not promise, hence the copy into a
    // string.
    return std::strtod(std::string(s).c_str(), nullptr);
}

std::string Value::numberToText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero too, which is written without its sign.
    if (d == 0) return "0";
    // Shortest digits that read back as d, then the runtime's choice of plain or exponent form.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific);
    std::string sci(buffer, result.ptr);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    std::size_t e = sci.find('e');
    int exponent = std::stoi(sci.substr(e + 1));
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int k = static_cast<int>(digits.size());
    // k is the number of digits and n the place of the decimal point among them. 1234.5 has digits
    // "12345" with k = 5 and n = 4, so the point goes after the fourth digit.
    int n = exponent + 1;
    std::string out;
    // The number is whole and needs zeros at its end: 1.5e20 has digits "15" and n = 21, so 19
    // zeros follow. 1e21 has n = 22 and takes the exponent form.
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // Small fractions get -n zeros after the point: 0.001 has n = -2 and becomes "0." + "00" +
        // "1". 1e-7 has n = -6 and is left to the exponent form.
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return negative ? "-" + out : out;
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Undefined: return std::nan("");
        case Kind::Null: return 0;
        case Kind::Bool: return u_.b ? 1 : 0;
        case Kind::Int: return static_cast<double>(u_.i);
        case Kind::Real: return u_.d;
        case Kind::Text: return numberFromText(text());
        // Arrays convert by way of their text: an empty one gives 0, one holding just 7 gives 7,
        // and one holding 1 and 2 reads "1,2" and gives NaN.
        case Kind::Array: return numberFromText(toText());
        case Kind::Object: return std::nan("");
    }
    return std::nan("");
}

std::int64_t Value::toInteger() const {
    if (isInt()) return u_.i;
    double d = toNumber();
    if (std::isnan(d)) return 0;
    // Casting a double outside the 64-bit range is undefined, so values near the ends, the
    // infinities among them, are clamped before the cast. The cast itself drops the fraction
    // toward zero: -2.7 gives -2.
    if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Bool: return u_.b ? "true" : "false";
        case Kind::Int: return std::to_string(u_.i);
        case Kind::Real: return numberToText(u_.d);
        case Kind::Text: return std::string(text());
        case Kind::Array: {
            std::string out;
            const auto& items = arrayNode().items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                // An entry that is not present adds nothing, but its comma stays. Nested arrays
                // come out flat, since they are joined by the same commas: 1 and an inner array of
                // 2 and 3 read "1,2,3".
                if (items[i].isPresent()) out += items[i].toText();
            }
            return out;
        }
        case Kind::Object: return "[object Object]";
    }
    return "";
}

// The as... methods demand the kind and throw on a mismatch, where toNumber(), toInteger() and
// toText() convert.
bool Value::asBool() const {
    if (!isBool()) throw GameError(std::string("expected a boolean, found ") + kindName(kind()));
    return u_.b;
}

std::int64_t Value::asInt() const {
    if (isInt()) return u_.i;
    if (isReal()) {
        // A Real passes only if it is whole and within 2^53: 4.0 gives 4, while 4.5 throws instead
        // of being cut to 4 as toInteger() would do.
        double d = u_.d;
        if (d == std::floor(d) && std::fabs(d) <= kSafeWhole) return static_cast<std::int64_t>(d);
    }
    throw GameError("expected a whole number, found " + (isNumber() ? toText() : std::string(kindName(kind()))));
}

double Value::asReal() const {
    if (isInt()) return static_cast<double>(u_.i);
    if (isReal()) return u_.d;
    throw GameError(std::string("expected a number, found ") + kindName(kind()));
}

std::string Value::asText() const { return std::string(textView()); }

// Short texts lie inside the Value itself, so the view must not be used after this Value is
// changed or gone.
std::string_view Value::textView() const {
    if (!isText()) throw GameError(std::string("expected a text, found ") + kindName(kind()));
    return text();
}

void Value::failAccess(std::string_view key, const char* operation) const {
    throw GameError(std::string("cannot ") + operation + " '" + std::string(key) + "' of " + kindName(kind()));
}

// Draws the line for reads: undefined and null throw, while the other kinds without entries let
// the caller go on and answer with an absent value.
void Value::checkIndexable(std::string_view keyForMessage, const char* operation) const {
    if (isUndefined() || isNull()) failAccess(keyForMessage, operation);
}

// The common gate of the methods that change entries: it checks the kind and goes through
// changingArray() instead of arrayNode(). They can be const because they change the shared node
// and not the handle.
Value::ArrayData& Value::arrayData(const char* operation) const {
    if (!isArray()) failAccess("length", operation);
    return changingArray();
}

Value Value::getIndex(std::size_t index) const {
    if (isArray()) {
        const auto& items = arrayNode().items;
        // Reading past the end gives an absent value and does not lengthen the array.
        return index < items.size() ? items[index] : Value();
    }
    if (isObject()) return get(std::string_view(indexText(index)));
    checkIndexable(indexText(index), "read");
    return Value();
}

Value Value::get(std::string_view key) const {
    std::size_t index = 0;
    // Only arrays turn digits into positions. On an array "3" reaches the entries and "03" the
    // named members; on an object both are plain member names.
    if (isArray() && parseIndex(key, index)) return getIndex(index);
    const Members* members = nullptr;
    if (isArray()) members = &arrayNode().props;
    else if (isObject()) members = &objectNode().members;
    if (!members) {
        checkIndexable(key, "read");
        return Value();
    }
    auto it = members->find(key);
    return it == members->end() ? Value() : it->second;
}

Value Value::get(const Value& key) const {
    auto k = keyOf(key);
    if (auto* index = std::get_if<std::size_t>(&k)) return getIndex(*index);
    return get(std::string_view(std::get<std::string>(k)));
}

void Value::setIndex(std::size_t index, Value value) const {
    // An object keeps the index as a name, so writing at 5 sets member "5".
    if (isObject()) return set(std::string_view(indexText(index)), std::move(value));
    if (!isArray()) failAccess(indexText(index), "write");
    if (index >= kMaxArrayLength) throw GameError("array index " + indexText(index) + " is too large");
    auto& items = changingArray().items;
    // Writing past the end fills the gap with absent entries: index 5 on an array of two makes its
    // length 6. An undefined value is stored like any other here, whereas a named member would be
    // deleted.
    if (index >= items.size()) items.resize(index + 1);
    items[index] = std::move(value);
}

void Value::set(std::string_view key, Value value) const {
    std::size_t index = 0;
    if (isArray() && parseIndex(key, index)) return setIndex(index, std::move(value));
    if (!isArray() && !isObject()) failAccess(key, "write");
    Members* members = &changingMembers();
    // Writing absent deletes the key, so a deleted key never reappears in a save.
    if (value.isUndefined()) {
        auto it = members->find(key);
        if (it != members->end()) members->erase(it);
        return;
    }
    auto it = members->find(key);
    if (it == members->end()) members->emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

void Value::set(const Value& key, Value value) const {
    auto k = keyOf(key);
    if (auto* index = std::get_if<std::size_t>(&k)) return setIndex(*index, std::move(value));
    set(std::string_view(std::get<std::string>(k)), std::move(value));
}

Value::Ref Value::operator[](const char* key) const { return (*this)[std::string(key)]; }

// The Ref carries the owner, the key and the value as read now. A missing key therefore yields an
// absent value and creates nothing until the Ref is written to, but indexing undefined or null
// already throws here.
Value::Ref Value::operator[](const std::string& key) const {
    std::size_t index = 0;
    if (isArray() && parseIndex(key, index)) return Ref(*this, index, getIndex(index));
    return Ref(*this, key, get(std::string_view(key)));
}

Value::Ref Value::operator[](const Value& key) const {
    auto k = keyOf(key);
    if (auto* index = std::get_if<std::size_t>(&k)) return Ref(*this, *index, getIndex(*index));
    const std::string& name = std::get<std::string>(k);
    return Ref(*this, name, get(std::string_view(name)));
}

void Value::Ref::writeBack(const Value& value) {
    // The key was sorted when the Ref was made: an Int key is a position, otherwise it is a name.
    // The owner is written first, so if that throws, the Ref still shows the old value.
    if (key_.isInt()) owner_.setIndex(static_cast<std::size_t>(key_.u_.i), value);
    else owner_.set(key_.textView(), value);
    // Assigns only the Value part, so that later reads through this Ref see what was written.
    static_cast<Value&>(*this) = value;
}

std::size_t Value::length() const {
    if (isArray()) return arrayNode().items.size();
    // For a text this counts bytes, so a letter of two UTF-8 bytes counts as two.
    if (isText()) return text().size();
    checkIndexable("length", "read");
    return 0;
}

void Value::setLength(std::size_t length) const {
    if (length > kMaxArrayLength) throw GameError("array length " + std::to_string(length) + " is too large");
    // Shrinking drops the entries at the end, growing adds absent ones.
    arrayData("set the length").items.resize(length);
}

void Value::push(Value value) const { arrayData("push onto").items.push_back(std::move(value)); }

Value Value::pop() const {
    auto& items = arrayData("pop from").items;
    // Popping an empty array is no error and gives an absent value.
    if (items.empty()) return Value();
    Value last = std::move(items.back());
    items.pop_back();
    return last;
}

void Value::insertAt(std::size_t index, Value value) const {
    auto& items = arrayData("insert into").items;
    // Past the end the array is first padded, so the value still lands exactly at the index; at
    // the end itself this is a plain append.
    if (index > items.size()) items.resize(index);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

void Value::removeAt(std::size_t index, std::size_t count) const {
    auto& items = arrayData("remove from").items;
    if (index >= items.size()) return;
    // The range is cut off at the end of the array: removing 10 entries from position 3 of 5 takes
    // out the last two.
    std::size_t end = std::min(items.size(), index + count);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index), items.begin() + static_cast<std::ptrdiff_t>(end));
}

std::int64_t Value::indexOf(const Value& value) const {
    const auto& items = itemsView();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Follows strictEquals(): Int 1 finds Real 1.0, containers match only if they are the same
        // node, and NaN is not found.
        if (items[i].strictEquals(value)) return static_cast<std::int64_t>(i);
    }
    return -1;
}

Value::Items& Value::items() const { return arrayData("list the entries of").items; }

// The reading counterpart of items(): it does not go through changingArray(), so it must not be
// used as a way to change entries.
const Value::Items& Value::itemsView() const {
    if (!isArray()) failAccess("length", "list the entries of");
    return arrayNode().items;
}

bool Value::has(std::string_view key) const {
    if (isArray()) {
        std::size_t index = 0;
        // A slot that exists but holds undefined counts as missing, the same as a position past
        // the end.
        if (parseIndex(key, index)) return getIndex(index).isDefined();
        return arrayNode().props.contains(key);
    }
    if (isObject()) return objectNode().members.contains(key);
    checkIndexable(key, "read");
    return false;
}

// Gives out the live map for changing. Writes made straight into it skip the rule in set() that
// undefined deletes the key, so the caller has to erase members itself.
std::map<std::string, Value, std::less<>>& Value::members() const {
    if (!isArray() && !isObject()) failAccess("members", "list");
    return changingMembers();
}

const std::map<std::string, Value, std::less<>>& Value::membersView() const {
    if (isArray()) return arrayNode().props;
    if (isObject()) return objectNode().members;
    failAccess("members", "list");
}

Value::Members& Value::changingMembers() const {
    // The node is told before the map is handed out. The copying of twins looks only at the
    // containers among their entries, so a changed number or text would be passed over if the
    // change did not come through here.
    container().parted();
    return isArray() ? arrayNode().props : objectNode().members;
}

Value Value::deepCopy() const {
    if (isArray()) {
        const auto& src = arrayNode();
        Value copy = adopt(new ArrayData);
        auto& data = copy.arrayNode();
        // Copy every entry at once, then replace only the shared containers.
        data.items = src.items;
        for (auto& item : data.items) {
            // Plain assignment has only shared the inner containers, so each is swapped for a copy
            // of its own.
            if (item.isArray() || item.isObject()) item = item.deepCopy();
        }
        for (const auto& [key, value] : src.props) data.props.emplace(key, value.deepCopy());
        return copy;
    }
    if (isObject()) {
        Value copy = adopt(new ObjectData);
        for (const auto& [key, value] : objectNode().members) {
            copy.objectNode().members.emplace(key, value.deepCopy());
        }
        return copy;
    }
    return *this;  // scalars and texts are immutable
}

Value Value::deepCopySharing(const Value& earlier) const {
    // An unchanged part is not copied at all: the result then holds the very node of the earlier
    // copy. Changing such a part in place would show in both copies.
    if (unchanged(*this, earlier)) return earlier;
    if (!isArray() && !isObject()) return *this;
    // With another kind there is nothing to compare piece by piece. If the earlier value is this
    // very node, sharing would tie the copy to its source, so everything is made anew.
    if (kind() != earlier.kind() || sameRef(earlier)) return deepCopy();
    if (isObject()) {
        Value copy = adopt(new ObjectData);
        copyMembersOnto(objectNode().members, earlier.objectNode().members, copy.objectNode().members);
        return copy;
    }
    const ArrayData& old = earlier.arrayNode();
    Value copy = adopt(new ArrayData);
    auto& data = copy.arrayNode();
    const Items& items = arrayNode().items;
    data.items.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Value& item = items[i];
        // Entries are paired by position. After an insertion at the front each later entry meets
        // its former neighbour, so the result stays right but less of it is shared.
        if (!item.isArray() && !item.isObject()) data.items.push_back(item);
        else data.items.push_back(i < old.items.size() ? item.deepCopySharing(old.items[i]) : item.deepCopy());
    }
    copyMembersOnto(arrayNode().props, old.props, data.props);
    return copy;
}

// Breadth first, from a queue: the arrays and objects of the run state lie scattered,
// and the queue lets the entries of those a few places on be fetched from memory while
// these are copied, instead of waiting on each in turn.
void Value::deepCopyInto(Value& spare) const {
    CopyQueue queue;
    copyEntryInto(*this, spare, queue);
    constexpr std::size_t kAhead = 8;
    // The size is read again on every turn because copying one container can append the containers
    // inside it. If the top value was copied anew, the queue is empty and the loop does not run.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Fetching runs in two stages, since the address of the entries stands in the node: the
        // node is asked for 16 places ahead, its entries 8 places ahead, when the node has likely
        // arrived.
        if (next + 2 * kAhead < queue.size()) {
            __builtin_prefetch(queue[next + 2 * kAhead].first->u_.p);
            __builtin_prefetch(queue[next + 2 * kAhead].second->u_.p);
        }
        if (next + kAhead < queue.size()) {
            queue[next + kAhead].first->prefetchEntries();
            queue[next + kAhead].second->prefetchEntries();
        }
        copyContainerInto(*queue[next].first, *queue[next].second, queue);
    }
}

void Value::prefetchEntries() const {
    // Only the entries of an array lie in one block that a single address can fetch; the members
    // of a map do not.
    if (isArray()) __builtin_prefetch(arrayNode().items.data());
}

// `to` is of the same kind and held by its parent alone.
void Value::copyContainerInto(const Value& from, Value& to, CopyQueue& queue) {
    Container& source = from.container();
    Container& copy = to.container();
    if (source.twin == &copy) return copyContainersOfTwin(from, to, queue);
    bool holdsContainer = false;
    if (from.isObject()) {
        holdsContainer = copyMembersInto(from.objectNode().members, to.objectNode().members, queue);
    } else {
        holdsContainer = copyItemsInto(from.arrayNode().items, to.arrayNode().items, queue);
        // The call stands left of the || on purpose: the other way round, a container among the
        // entries would short-circuit it and the named members would not be copied.
        holdsContainer = copyMembersInto(from.arrayNode().props, to.arrayNode().props, queue) || holdsContainer;
    }
    // Recorded only after the copying, when both hold the same entries. The flag below lets
    // copyEntryInto() pass over the whole pair next time if nothing in it can change from within.
    source.twinWith(copy);
    source.holdsNoContainer = !holdsContainer;
}

// Twins hold the same entries, save that the arrays and objects among them may have
// changed inside since.
void Value::copyContainersOfTwin(const Value& from, Value& to, CopyQueue& queue) {
    // Walks both lists in step, which relies on twins having the same number of entries in the
    // same order. Scalars and texts are skipped, and the constexpr test tells an array entry from
    // a key and value pair.
    const auto copyEach = [&queue](const auto& sources, auto& copies) {
        auto copy = copies.begin();
        for (const auto& source : sources) {
            if constexpr (std::is_same_v<std::decay_t<decltype(source)>, Value>) {
                if (source.isArray() || source.isObject()) copyEntryInto(source, *copy, queue);
            } else {
                if (source.second.isArray() || source.second.isObject()) copyEntryInto(source.second, copy->second, queue);
            }
            ++copy;
        }
    };
    if (from.isObject()) return copyEach(from.objectNode().members, to.objectNode().members);
    copyEach(from.arrayNode().items, to.arrayNode().items);
    copyEach(from.arrayNode().props, to.arrayNode().props);
}

bool Value::copyItemsInto(const Items& from, Items& to, CopyQueue& queue) {
    if (to.size() > from.size()) to.resize(from.size());
    // Must come before the loops: the queue keeps addresses of entries in this list, and a
    // reallocation during the appends below would leave them dangling.
    to.reserve(from.size());
    const std::size_t kept = to.size();
    bool holdsContainer = false;
    for (std::size_t i = 0; i < kept; ++i) holdsContainer = copyEntryInto(from[i], to[i], queue) || holdsContainer;
    for (std::size_t i = kept; i < from.size(); ++i) {
        // These positions have no old entry to copy into, so they are made anew and not queued.
        to.push_back(from[i].deepCopy());
        holdsContainer = holdsContainer || from[i].isArray() || from[i].isObject();
    }
    return holdsContainer;
}

// Both sorted by key: one pass drops the members gone, copies into those kept, adds the new.
bool Value::copyMembersInto(const Members& from, Members& to, CopyQueue& queue) {
    bool holdsContainer = false;
    // Steps through both maps as in a merge. With b, c, d in the source and a, b, d in the copy, a
    // is erased, b is copied into, c is inserted before d, and d is copied into.
    auto into = to.begin();
    for (const auto& [key, value] : from) {
        while (into != to.end() && into->first < key) into = to.erase(into);
        if (into != to.end() && into->first == key) {
            holdsContainer = copyEntryInto(value, into->second, queue) || holdsContainer;
            ++into;
        } else {
            // The position reached is just where the new key belongs, so the hint spares a search.
            // Map nodes do not move, so addresses already queued stay valid.
            to.emplace_hint(into, key, value.deepCopy());
            holdsContainer = holdsContainer || value.isArray() || value.isObject();
        }
    }
    // What is left here sorts after the last source key and so has no counterpart.
    to.erase(into, to.end());
    return holdsContainer;
}

// True when `from` is an array or object. One that only `to` holds is queued to be
// copied into; any other is copied anew, and nothing else held is changed. A twin that
// holds no array or object stays as it is, whoever else holds it: it has not changed.
bool Value::copyEntryInto(const Value& from, Value& to, CopyQueue& queue) {
    if (from.isArray() || from.isObject()) {
        // If both already hold the same node, copying into it would leave them tied together, so
        // that case goes to the deep copy below.
        if (to.kind_ == from.kind_ && !from.sameRef(to)) {
            const Container& source = from.container();
            if (source.twin == to.u_.p && source.holdsNoContainer) return true;
            if (to.u_.p->refs == 1) {
                queue.emplace_back(&from, &to);
                return true;
            }
        }
        to = from.deepCopy();
        return true;
    }
    // Most entries are scalars and short texts over the same: no count to keep.
    if (!from.counted() && !to.counted()) {
        std::memcpy(to.u_.raw, from.u_.raw, sizeof to.u_.raw);
        to.length_ = from.length_;
        to.kind_ = from.kind_;
        return false;
    }
    // At least one side is a counted text, so the normal assignment has to keep the counts right;
    // a long text is shared, not duplicated.
    to = from;
    return false;
}

void Value::copyMembersOnto(const Members& from, const Members& earlier, Members& to) {
    for (const auto& [key, value] : from) {
        const auto match = earlier.find(key);
        // The source is walked in key order, so each new key belongs at the end and the hint saves
        // a search.
        to.emplace_hint(to.end(), key, match == earlier.end() ? value.deepCopy() : value.deepCopySharing(match->second));
    }
}

// True when `earlier` may stand for a copy of `from`: the same saved form all the way
// down, a number to its bits (0.0 and -0.0 are written apart), and no container that
// `from` itself holds, since a copy shares none with what it copies.
bool Value::unchanged(const Value& from, const Value& earlier) {
    if (from.kind_ != earlier.kind_) return false;
    switch (from.kind_) {
        case Kind::Bool: return from.u_.b == earlier.u_.b;
        case Kind::Int: return from.u_.i == earlier.u_.i;
        // Comparing bits also lets a NaN match a NaN of the same bits, which == on doubles would
        // report as a change each time.
        case Kind::Real: return std::bit_cast<std::uint64_t>(from.u_.d) == std::bit_cast<std::uint64_t>(earlier.u_.d);
        case Kind::Text: return (from.counted() && earlier.counted() && from.u_.p == earlier.u_.p) || from.text() == earlier.text();
        case Kind::Array: {
            if (from.u_.p == earlier.u_.p) return false;
            const ArrayData& a = from.arrayNode();
            const ArrayData& b = earlier.arrayNode();
            if (a.items.size() != b.items.size()) return false;
            for (std::size_t i = 0; i < a.items.size(); ++i) {
                const Value& x = a.items[i];
                const Value& y = b.items[i];
                // Most entries are scalars and short texts: compared here, without a call.
                if (x.kind_ != y.kind_) return false;
                if (x.kind_ == Kind::Text && !x.counted() && !y.counted()) {
                    // Comparing the full width works because the constructor fills the bytes past
                    // the end of a short text with zeros.
                    if (x.length_ != y.length_ || std::memcmp(x.u_.raw, y.u_.raw, sizeof x.u_.raw) != 0) return false;
                } else if (x.kind_ == Kind::Int) {
                    if (x.u_.i != y.u_.i) return false;
                } else if (!unchanged(x, y)) {
                    return false;
                }
            }
            return unchangedMembers(a.props, b.props);
        }
        case Kind::Object:
            return from.u_.p != earlier.u_.p && unchangedMembers(from.objectNode().members, earlier.objectNode().members);
        default: return true;
    }
}

bool Value::unchangedMembers(const Members& from, const Members& earlier) {
    if (from.size() != earlier.size()) return false;
    // Both maps are sorted and of equal size, so equal maps must agree pair by pair and no lookup
    // is needed.
    for (auto f = from.begin(), e = earlier.begin(); f != from.end(); ++f, ++e) {
        if (f->first != e->first || !unchanged(f->second, e->second)) return false;
    }
    return true;
}

// Tells whether both hold the same container node, not whether the contents match; for scalars and
// texts it is false.
bool Value::sameRef(const Value& other) const {
    if (isArray() && other.isArray()) {
        return u_.p == other.u_.p;
    }
    if (isObject() && other.isObject()) {
        return u_.p == other.u_.p;
    }
    return false;
}

bool Value::strictEquals(const Value& other) const {
    if (isNumber() && other.isNumber()) {
        // Two Ints are compared as integers, since as doubles 9007199254740993 and
        // 9007199254740992 would come out equal. Mixed kinds compare as doubles, so Int 1 equals
        // Real 1.0, and NaN does not equal itself.
        if (isInt() && other.isInt()) return asInt() == other.asInt();
        return toNumber() == other.toNumber();
    }
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null: return true;
        case Kind::Bool: return asBool() == other.asBool();
        case Kind::Text: return text() == other.text();
        default: return sameRef(other);
    }
}

// Compares by content, unlike strictEquals(): two separate arrays with equal entries are equal
// here. The kinds must match first, so Int 1 and Real 1.0 differ, and NaN equals NaN so that a
// copy holding one still equals its source.
bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    using Kind = Value::Kind;
    switch (a.kind()) {
        case Kind::Real: {
            double x = a.u_.d, y = b.u_.d;
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case Kind::Array: {
            const auto& x = a.arrayNode();
            const auto& y = b.arrayNode();
            // The same node is equal to itself without a walk; otherwise entries and named members
            // are compared in depth through this same operator.
            return &x == &y || (x.items == y.items && x.props == y.props);
        }
        case Kind::Object: {
            const auto& x = a.objectNode();
            const auto& y = b.objectNode();
            return &x == &y || x.members == y.members;
        }
        // A deep copy shares the long texts of what it copied.
        case Kind::Text: return (a.counted() && b.counted() && a.u_.p == b.u_.p) || a.text() == b.text();
        default: return a.strictEquals(b);
    }
}

}  // namespace core
