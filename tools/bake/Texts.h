// The texts in their four languages, and the number rows.
#pragma once

#include "Support.h"

#include <array>
#include <map>

namespace bake {

struct Language {
    std::string_view code;
    /// The number in the names of the language's files and pictures.
    int index;
};

inline constexpr std::array<Language, 4> languages{{{"en", 1}, {"es", 0}, {"zh", 21}, {"ja", 9}}};

struct Text {
    /// In the order of `languages`.
    std::array<std::string, languages.size()> words;
    /// The file and line that define it.
    std::string where;
    /// Captions are only drawn into pictures; the other texts go into the language files.
    bool isCaption = false;
};

using Texts = std::map<std::string, Text>;

/// Refuses a key that is defined twice, lacks a language, or whose placeholders differ between languages.
Texts readTexts(const fs::path& sources);
void bakeLanguages(const Texts& texts, Package& package);
void bakeNumberRows(const fs::path& sources, Package& package);

} // namespace bake
