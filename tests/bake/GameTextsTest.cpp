// Checks the game's own texts and its baked package.

#include "Texts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <fontconfig/fcfreetype.h>

#include <regex>

namespace bake {
namespace {

const fs::path package = ZELVIT_PACKAGE;

/// The placeholders of each key of a language file.
std::map<std::string, std::vector<std::string>> shapeOf(const Language& language)
{
    // Finds `%d`, `%.2f` and also `%%`, so an escaped percent sign has to match across languages
    // as well.
    const std::regex placeholder("%[0-9.]*[a-z%]");
    const auto file = readXml(package / fmt::format("language/Config_{}.xml", language.index));
    std::map<std::string, std::vector<std::string>> shape;
    for (const auto* entry = file->RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        const std::string words = entry->GetText();
        // The matches are kept in the order they appear, so swapped placeholders count as a
        // difference. A text without any still stores its key with an empty list, which makes a
        // missing key show up.
        shape[entry->Attribute("name")] = {
            std::sregex_token_iterator(words.begin(), words.end(), placeholder), {}};
    }
    return shape;
}

bool hasGlyph(const FcPattern& font, gunichar character)
{
    // The set belongs to the pattern and must not be freed here.
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(&font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

auto packagedFont(const char* name)
{
    const fs::path file = package / "fonts" / name;
    int faces = 0;
    // Looks at the first face of the file only. The result is null when the file can't be read,
    // which callers have to check.
    return std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces),
        FcPatternDestroy);
}

TEST(GameTexts, EveryLanguageHasTheSameKeysAndPlaceholders)
{
    const auto english = shapeOf(languages[0]);
    // Without this, files that are all empty would compare as equal.
    ASSERT_FALSE(english.empty());
    for (const Language& language : languages)
        EXPECT_EQ(shapeOf(language), english) << language.code;
}

TEST(GameTexts, TheFontsHaveEveryCharacterOfEveryStringAndCaption)
{
    const Texts texts = readTexts(ZELVIT_SOURCES);
    const auto fallback = packagedFont("fallback.ttc");
    for (const char* name : {"BRLNSDB.TTF", "system.ttf"}) {
        const auto font = packagedFont(name);
        ASSERT_TRUE(font && fallback);
        for (const auto& [key, text] : texts) {
            for (const std::string& words : text.words) {
                // Steps by whole characters, as one may take several bytes: 你 takes three.
                for (const char* at = words.c_str(); *at; at = g_utf8_next_char(at)) {
                    const gunichar character = g_utf8_get_char(at);
                    // It is enough that either the font or the fallback has the character. A
                    // failure doesn't stop the loop, so one run lists all that are lacking.
                    EXPECT_TRUE(hasGlyph(*font, character) || hasGlyph(*fallback, character))
                        << fmt::format("{}: {} lacks U+{:04X} of [{}]", text.where, name, character, key);
                }
            }
        }
    }
}

} // namespace
} // namespace bake
