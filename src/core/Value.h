#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include "core/SmallBlocks.h"
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core {

// A dynamic value that behaves as the values of the runtime the game was designed for:
// eight kinds, arrays and objects shared by reference, arrays with holes and named
// properties beside their indices, and reads that give undefined where the runtime
// gives undefined. Indexing undefined or null throws GameError ("the step fails").
class alignas(8) Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Bool, Int, Real, Text, Array, Object };
    class Ref;
    using Items = std::vector<Value, SmallBlockAllocator<Value>>;

    Value() { u_.i = 0; }
    Value(std::nullptr_t) : kind_(Kind::Null) { u_.i = 0; }
    Value(bool b) : kind_(Kind::Bool) { u_.b = b; }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I i) : kind_(Kind::Int) {
        u_.i = static_cast<std::int64_t>(i);
    }
    Value(double d) : kind_(Kind::Real) { u_.d = d; }
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(std::string_view s);

    Value(const Value& other) noexcept : length_(other.length_), kind_(other.kind_) {
        std::memcpy(u_.raw, other.u_.raw, sizeof u_.raw);
        retain();
    }
    Value(Value&& other) noexcept : length_(other.length_), kind_(std::exchange(other.kind_, Kind::Undefined)) {
        std::memcpy(u_.raw, other.u_.raw, sizeof u_.raw);
    }
    Value& operator=(Value other) noexcept {
        std::swap(u_, other.u_);
        std::swap(length_, other.length_);
        std::swap(kind_, other.kind_);
        return *this;
    }
    ~Value() { release(); }

    static Value null() { return Value(nullptr); }
    // An array of `length` holes.
    static Value array(std::size_t length = 0);
    static Value array(std::initializer_list<Value> items);
    static Value object();
    static Value object(std::initializer_list<std::pair<const std::string, Value>> members);
    // Whole numbers that a double holds exactly become ints, the rest reals.
    static Value number(double d);

    Kind kind() const { return kind_; }
    static const char* kindName(Kind kind);
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isReal() const { return kind() == Kind::Real; }
    bool isNumber() const { return isInt() || isReal(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // The three tests the game distinguishes: "any value counts as set",
    // "missing means absent or null", and the runtime's truth.
    bool isDefined() const { return !isUndefined(); }
    bool isPresent() const { return !isUndefined() && !isNull(); }
    bool isTruthy() const;

    // Conversions as the runtime makes them (never throw).
    double toNumber() const;
    std::int64_t toInteger() const;  // toNumber truncated toward zero; NaN gives 0; saturates
    std::string toText() const;
    static double numberFromText(std::string_view text);
    // A canonical array index text ("0", "17"; no sign, no leading zero, below the
    // length cap): true with the index, else the text is a name.
    static bool parseIndex(std::string_view key, std::size_t& index);
    static std::string numberToText(double d);

    // Strict accessors: throw GameError when the kind is wrong.
    bool asBool() const;
    std::int64_t asInt() const;
    double asReal() const;  // an int or a real
    std::string asText() const;
    std::string_view textView() const;  // a text's bytes (throws for other kinds)

    // Reading and writing entries. Keys are indices for arrays (a canonical index
    // text such as "17" counts as one) and names otherwise.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value get(I index) const {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) return get(Value(index));
        }
        return getIndex(static_cast<std::size_t>(index));
    }
    Value get(std::string_view key) const;
    Value get(const Value& key) const;
    Value get(const std::string& key) const { return get(std::string_view(key)); }
    Value get(const char* key) const { return get(std::string_view(key)); }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    void set(I index, Value value) const {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) return set(Value(index), std::move(value));
        }
        setIndex(static_cast<std::size_t>(index), std::move(value));
    }
    void set(std::string_view key, Value value) const;
    void set(const Value& key, Value value) const;
    void set(const std::string& key, Value value) const { set(std::string_view(key), std::move(value)); }
    void set(const char* key, Value value) const { set(std::string_view(key), std::move(value)); }

    // `v[k]` reads like get and, assigned to, writes like set. Containers are shared,
    // so `v[4][1] = x` changes the array inside v. Keep a Ref only as a temporary:
    // `auto r = v[3]; r = 7;` writes into v.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Ref operator[](I index) const;
    Ref operator[](const char* key) const;
    Ref operator[](const std::string& key) const;
    Ref operator[](const Value& key) const;

    // Arrays: length, holes, and the few list operations the game uses.
    std::size_t length() const;  // arrays: entries; texts: bytes; otherwise 0
    void setLength(std::size_t length) const;
    void push(Value value) const;
    Value pop() const;
    void insertAt(std::size_t index, Value value) const;
    void removeAt(std::size_t index, std::size_t count = 1) const;
    // Position of the first strictly equal entry, or -1.
    std::int64_t indexOf(const Value& value) const;
    // Direct access to an array's entries (throws GameError for other kinds). It counts
    // as a change of the array (see deepCopyInto); itemsView reads without one.
    Items& items() const;
    const Items& itemsView() const;

    // Named entries: an object's members or an array's named properties.
    bool has(std::string_view key) const;
    // Counts as a change, as items() does; membersView reads without one.
    std::map<std::string, Value, std::less<>>& members() const;
    const std::map<std::string, Value, std::less<>>& membersView() const;

    // A copy that shares nothing with this value.
    Value deepCopy() const;
    // The same copy, built from `earlier` (an older copy of this value) where it can:
    // every array or object of `earlier` whose entries are all the same as here, down
    // to a number's bits, is taken as it is, so that copying again costs what has
    // changed since. The copy shares those containers with `earlier`; with this value
    // it shares none that `earlier` does not share with it elsewhere.
    Value deepCopySharing(const Value& earlier) const;
    // Makes `spare` the same copy as deepCopy, made in place in every array or object of
    // `spare` that nothing else holds (held by `spare` alone, level by level), so that a
    // copy made again and again into the same spare allocates and releases only what
    // changed shape since. What something else holds is left as it is and copied anew.
    // An array or object and the one copied into stay twins until either changes or
    // goes: then the next copy passes over the entries of an unchanged one, and over
    // the whole of one that holds no array or object. `spare` must not be a part of
    // this value.
    void deepCopyInto(Value& spare) const;
    // Same array or object (or equal scalars), as the runtime's ===.
    bool strictEquals(const Value& other) const;
    bool sameRef(const Value& other) const;
    // Structural equality: same kinds all the way down (an int never equals a real).
    friend bool operator==(const Value& a, const Value& b);

private:
    using Members = std::map<std::string, Value, std::less<>>;
    // Texts, arrays and objects live in counted nodes; the count is not atomic,
    // since values belong to the game thread, and nodes come from SmallBlocks,
    // since a copy of a run state makes thousands of them.
    struct Counted {
        std::uint32_t refs = 1;
        static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
        static void operator delete(void* p, std::size_t size) { SmallBlocks::release(p, size); }
    };
    struct TextData : Counted {
        std::string text;
    };
    // An array or object and its twin: the copy last made of it by deepCopyInto (or the
    // one it is that copy of), each the other's, until either changes or goes.
    struct Container : Counted {
        bool holdsNoContainer = false;  // of the entries it had when it became a twin
        Container* twin = nullptr;
        Container() = default;
        Container(const Container&) = delete;
        Container& operator=(const Container&) = delete;
        ~Container() { parted(); }
        void parted() {
            if (twin) twin->twin = nullptr;
            twin = nullptr;
        }
        void twinWith(Container& copy) {
            parted();
            copy.parted();
            twin = &copy;
            copy.twin = this;
        }
    };
    struct ArrayData : Container {
        Items items;
        Members props;
    };
    struct ObjectData : Container {
        Members members;
    };

    // Short texts (every code of an encoded number) live inside the value itself.
    static constexpr std::size_t kInlineText = 14;
    static constexpr std::uint8_t kInNode = 0xFF;

    static Value adopt(ArrayData* node);
    static Value adopt(ObjectData* node);
    static bool unchanged(const Value& from, const Value& earlier);
    static bool unchangedMembers(const Members& from, const Members& earlier);
    static void copyMembersOnto(const Members& from, const Members& earlier, Members& to);
    // Pairs of an array or object and the one of a spare to copy it into.
    using CopyQueue = std::vector<std::pair<const Value*, Value*>>;
    static void copyContainerInto(const Value& from, Value& to, CopyQueue& queue);
    static bool copyItemsInto(const Items& from, Items& to, CopyQueue& queue);
    static bool copyMembersInto(const Members& from, Members& to, CopyQueue& queue);
    static bool copyEntryInto(const Value& from, Value& to, CopyQueue& queue);
    static void copyContainersOfTwin(const Value& from, Value& to, CopyQueue& queue);
    void prefetchEntries() const;
    bool counted() const { return kind_ >= Kind::Text && length_ == kInNode; }
    void retain() const noexcept {
        if (counted()) ++u_.p->refs;
    }
    void release() noexcept;
    std::string_view text() const {
        return length_ == kInNode ? std::string_view(static_cast<const TextData*>(u_.p)->text)
                                  : std::string_view(u_.raw, length_);
    }
    ArrayData& arrayNode() const { return *static_cast<ArrayData*>(u_.p); }
    ObjectData& objectNode() const { return *static_cast<ObjectData*>(u_.p); }
    Container& container() const { return *static_cast<Container*>(u_.p); }
    // Every change of an array's or object's own entries comes through here.
    ArrayData& changingArray() const {
        arrayNode().parted();
        return arrayNode();
    }
    Members& changingMembers() const;

    Value getIndex(std::size_t index) const;
    void setIndex(std::size_t index, Value value) const;
    ArrayData& arrayData(const char* operation) const;
    [[noreturn]] void failAccess(std::string_view key, const char* operation) const;
    void checkIndexable(std::string_view keyForMessage, const char* operation) const;

    // Packed, so that the length and kind fill out its last two bytes: a value takes
    // 16 bytes, not 24, and a run state's entries fit in two thirds of the memory. The
    // value's own alignment keeps the numbers and pointers aligned.
    union __attribute__((packed)) Payload {
        bool b;
        std::int64_t i;
        double d;
        Counted* p;
        char raw[kInlineText];
    } u_;
    std::uint8_t length_ = 0;  // an inline text's length, or kInNode for texts, arrays and objects in a node
    Kind kind_ = Kind::Undefined;
};
static_assert(sizeof(Value) == 16);

class Value::Ref : public Value {
public:
    Ref& operator=(const Value& value) {
        writeBack(value);
        return *this;
    }
    Ref& operator=(const Ref& other) {
        writeBack(other);
        return *this;
    }
    Ref(const Ref&) = default;

private:
    friend class Value;
    Ref(Value owner, Value key, Value current)
        : Value(std::move(current)), owner_(std::move(owner)), key_(std::move(key)) {}
    void writeBack(const Value& value);

    Value owner_;
    Value key_;  // an index (int) or a name (text)
};

template <std::integral I>
    requires(!std::same_as<I, bool>)
Value::Ref Value::operator[](I index) const {
    if constexpr (std::is_signed_v<I>) {
        if (index < 0) return (*this)[Value(index)];
    }
    auto i = static_cast<std::size_t>(index);
    return Ref(*this, i, getIndex(i));
}

}  // namespace core
