/*
 * Checks how the language is spelled and chosen. Here normalise turns a flag or a locale name into
 * one form or into nothing, and detect goes through the flag, the locale variables and the
 * default.
 */
#include "platform/device/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <map>

using platform::DeviceLanguage;

TEST(DeviceLanguageTest, ReadsFlagsAndLocalesIntoOneForm) {
    struct Case {
        const char* code;
        std::optional<std::string> language;
    };
    // The part after a dot or an at sign is dropped and the case evened out, so ZH-tw gives zh-TW.
    // A bare zh gains a region, a bare en does not.
    const Case cases[] = {
        {"zh-CN", "zh-CN"},        {"zh_TW.UTF-8", "zh-TW"}, {"zh_cn", "zh-CN"},   {"ZH-tw", "zh-TW"},
        {"zh", "zh-CN"},           {"zh_HK.UTF-8", "zh-HK"}, {"en_US.UTF-8", "en-US"}, {"en", "en"},
        {"de_DE@euro", "de-DE"},   {"es_419", "es-419"},     {"fr_FR.ISO-8859-1", "fr-FR"},
        {"C", std::nullopt},       {"POSIX", std::nullopt},  {"C.UTF-8", std::nullopt},
        {"", std::nullopt},        {"e", std::nullopt},      {"english", std::nullopt},
        {"zh-", std::nullopt},     {"zh_C", std::nullopt},   {"../zh", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceLanguage::normalise(c.code), c.language) << "'" << c.code << "'";
}

TEST(DeviceLanguageTest, FlagThenTheFirstLocaleVariableSetThenEnglish) {
    std::map<std::string, std::string> variables;
    // Stands in for getenv, with null for an unset variable. The pointer is valid until that entry
    // is changed or erased.
    auto environment = [&](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(DeviceLanguage::detect("", environment), "en-US");
    variables["LANG"] = "zh_TW.UTF-8";
    EXPECT_EQ(DeviceLanguage::detect("", environment), "zh-TW");
    variables["LC_MESSAGES"] = "fr_FR.UTF-8";
    EXPECT_EQ(DeviceLanguage::detect("", environment), "fr-FR");
    variables["LC_ALL"] = "C";
    // LC_ALL comes first, and its C ends the search: the French of LC_MESSAGES is not tried.
    EXPECT_EQ(DeviceLanguage::detect("", environment), "en-US");
    EXPECT_EQ(DeviceLanguage::detect("zh-CN", environment), "zh-CN");
    // A flag that is no language leaves the choice to the locale.
    variables.erase("LC_ALL");
    EXPECT_EQ(DeviceLanguage::detect("nonsense!", environment), "fr-FR");
}
