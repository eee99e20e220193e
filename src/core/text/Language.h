// The languages, by the index that names their text file and ends the names of their pictures.
#pragma once

namespace zelvit {

enum Language { LANGUAGE_SPANISH = 0, LANGUAGE_ENGLISH = 1, LANGUAGE_JAPANESE = 9, LANGUAGE_CHINESE = 21 };

/// English for an index that names no language.
constexpr int knownLanguage(int index)
{
    const bool known = index == LANGUAGE_SPANISH || index == LANGUAGE_JAPANESE || index == LANGUAGE_CHINESE;
    return known ? index : LANGUAGE_ENGLISH;
}

} // namespace zelvit
