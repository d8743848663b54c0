#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Entries of an assets table by key: an exact texture name ("image029"), a family
// prefix ending in '*' ("map2*", "mob*"), or '*' alone for the default. An exact name
// wins over any prefix, a longer prefix over a shorter one, and the default catches the rest.
template <class Entry>
class NameKeys {
public:
    void set(const std::string& key, Entry entry) {
        if (key == "*") {
            default_ = std::move(entry);
        } else if (key.back() == '*') {
            prefixes_[key.substr(0, key.size() - 1)] = std::move(entry);
        } else {
            names_[key] = std::move(entry);
        }
    }

    const Entry* findExact(std::string_view name) const {
        auto it = names_.find(name);
        return it != names_.end() ? &it->second : nullptr;
    }

    const Entry* find(std::string_view name) const {
        if (const Entry* exact = findExact(name)) return exact;
        for (std::size_t length = name.size(); length > 0; --length) {
            if (auto it = prefixes_.find(name.substr(0, length)); it != prefixes_.end()) return &it->second;
        }
        return default_ ? &*default_ : nullptr;
    }

private:
    std::map<std::string, Entry, std::less<>> names_;
    std::map<std::string, Entry, std::less<>> prefixes_;
    std::optional<Entry> default_;
};

}  // namespace platform
