#include "core/ValueJson.h"

#include <cmath>
#include <limits>

#include "core/GameError.h"

namespace core {

namespace {

constexpr const char* kLengthKey = "$len";
constexpr std::int64_t kMaxLength = 10'000'000;

std::string escapeName(const std::string& name) { return name.starts_with('$') ? "$" + name : name; }

bool isDenseList(const Value& array) {
    if (!array.members().empty()) return false;
    for (const auto& item : array.items()) {
        if (item.isUndefined()) return false;
    }
    return true;
}

bool isCanonicalIndex(const std::string& key) {
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return false;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Reads a stored name back: "$$x" was "$x"; a lone "$" prefix is no name we write.
std::string unescapeName(const std::string& key) {
    if (!key.starts_with('$')) return key;
    if (key.starts_with("$$")) return key.substr(1);
    throw GameError("unknown reserved name '" + key + "' in saved data");
}

Value arrayFromLengthForm(const nlohmann::json& json) {
    const auto& length = json.at(kLengthKey);
    if (!length.is_number_integer() || length.get<std::int64_t>() < 0 || length.get<std::int64_t>() > kMaxLength) {
        throw GameError("saved array has a bad length");
    }
    auto size = static_cast<std::size_t>(length.get<std::int64_t>());
    Value array = Value::array(size);
    for (const auto& [key, item] : json.items()) {
        if (key == kLengthKey) continue;
        if (isCanonicalIndex(key)) {
            std::size_t index = std::stoul(key);
            if (index >= size) throw GameError("saved array index " + key + " is past its length");
            array.set(index, ValueJson::fromJson(item));
        } else {
            array.set(std::string_view(unescapeName(key)), ValueJson::fromJson(item));
        }
    }
    return array;
}

}  // namespace

nlohmann::json ValueJson::toJson(const Value& value, int& nonFinite) {
    using Kind = Value::Kind;
    switch (value.kind()) {
        case Kind::Undefined:
        case Kind::Null: return nullptr;
        case Kind::Bool: return value.asBool();
        case Kind::Int: return value.asInt();
        case Kind::Real: {
            double d = value.asReal();
            if (!std::isfinite(d)) {
                ++nonFinite;
                return nullptr;
            }
            return d;
        }
        case Kind::Text: return value.asText();
        case Kind::Object: {
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [key, member] : value.members()) {
                if (member.isDefined()) out[escapeName(key)] = toJson(member, nonFinite);
            }
            return out;
        }
        case Kind::Array: {
            if (isDenseList(value)) {
                nlohmann::json out = nlohmann::json::array();
                for (const auto& item : value.items()) out.push_back(toJson(item, nonFinite));
                return out;
            }
            nlohmann::json out = nlohmann::json::object();
            out[kLengthKey] = value.length();
            const auto& items = value.items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].isDefined()) out[std::to_string(i)] = toJson(items[i], nonFinite);
            }
            for (const auto& [key, prop] : value.members()) {
                if (prop.isDefined()) out[escapeName(key)] = toJson(prop, nonFinite);
            }
            return out;
        }
    }
    return nullptr;
}

Value ValueJson::fromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::null: return Value::null();
        case nlohmann::json::value_t::boolean: return Value(json.get<bool>());
        case nlohmann::json::value_t::number_integer: return Value(json.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: {
            auto u = json.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return Value(static_cast<std::int64_t>(u));
            }
            return Value(static_cast<double>(u));
        }
        case nlohmann::json::value_t::number_float: return Value(json.get<double>());
        case nlohmann::json::value_t::string: return Value(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            Value array = Value::array();
            for (const auto& item : json) array.push(fromJson(item));
            return array;
        }
        case nlohmann::json::value_t::object: {
            if (json.contains(kLengthKey)) return arrayFromLengthForm(json);
            Value object = Value::object();
            for (const auto& [key, member] : json.items()) object.set(std::string_view(unescapeName(key)), fromJson(member));
            return object;
        }
        default: throw GameError("saved data holds a value of no known kind");
    }
}

ValueJson::Written ValueJson::write(const Value& value, int indent) {
    if (value.isUndefined()) throw GameError("undefined has no saved form");
    Written written;
    // Invalid UTF-8 in a text must not make a save fail: it is written as U+FFFD.
    written.text = toJson(value, written.nonFinite).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    return written;
}

Value ValueJson::read(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw GameError(std::string("not valid JSON: ") + e.what());
    }
    return fromJson(json);
}

}  // namespace core
