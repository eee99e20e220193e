/*
 * Reads the text sources into one checked map and writes it, with the number rows, as XML string
 * files. linesIn supplies numbered lines, from which readFolder builds an entry per [key] header
 * and fills in its translations. readTexts runs it over strings and captions and then checks the
 * whole map, so bakeLanguages can take complete entries for granted. bakeNumberRows goes its own
 * way from lines to file. Errors carry the file and line of the source.
 */
#include "Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace bake {
namespace {

struct Line {
    std::string where;
    std::string content;

    std::pair<std::string, std::string> keyAndValue() const
    {
        // Only the first sign splits the line, so "a = b=c" gives "a" and "b=c".
        const std::size_t equals = content.find('=');
        if (equals == std::string::npos)
            throw Error(where, "expected 'name = value'");
        const std::string_view view = content;
        return {std::string(trimmed(view.substr(0, equals))), std::string(trimmed(view.substr(equals + 1)))};
    }
};

/// The lines of a folder's text files, without blank lines and comments.
std::vector<Line> linesIn(const fs::path& folder)
{
    std::vector<Line> lines;
    for (const fs::path& file : filesIn(folder, ".txt")) {
        int number = 0;
        // split has trimmed the line, so an indented # starts a comment too, and a carriage return
        // is gone. The number rises before the test, so skipped lines still count.
        for (std::string& content : split(readFile(file), '\n'))
            if (++number; !content.empty() && content[0] != '#')
                lines.push_back({placeIn(file, number), std::move(content)});
    }
    return lines;
}

std::vector<std::string> placeholdersOf(const std::string& words)
{
    // Matches such forms as %d, %02d, %.1f and %%. The matches keep their order, so "%s %d" and
    // "%d %s" count as different.
    static const std::regex placeholder(R"(%[0-9.]*[diufs%])");
    return {std::sregex_token_iterator(words.begin(), words.end(), placeholder), {}};
}

void readFolder(const fs::path& folder, bool captions, Texts& texts)
{
    // The entry that following lines belong to, null before the first header. The pointer stays
    // good while keys are added, since a map does not move its elements.
    Text* text = nullptr;
    for (const Line& line : linesIn(folder)) {
        if (line.content.front() == '[' && line.content.back() == ']') {
            // Strings and captions go into the same map, so a key used in one folder is refused in
            // the other.
            const auto [entry, isNew] = texts.try_emplace(line.content.substr(1, line.content.size() - 2),
                                                          Text{{}, line.where, captions});
            if (!isNew)
                throw Error(line.where,
                            fmt::format("{} is already defined at {}", line.content, entry->second.where));
            text = &entry->second;
            continue;
        }
        const auto [code, words] = line.keyAndValue();
        const auto language = std::ranges::find(languages, code, &Language::code);
        if (!text || language == languages.end())
            throw Error(line.where, "expected a [key], or one of en, es, zh and ja");
        std::string& translation = text->words[language - languages.begin()];
        if (!translation.empty())
            throw Error(line.where, fmt::format("a second '{}' line under one key", code));
        translation = words;
    }
}

std::string stringFile(const std::map<std::string, std::string>& entries)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources>\n";
    // The map gives the entries in key order, so equal entries make equal bytes wherever the lines
    // stood in the sources.
    for (const auto& [key, value] : entries)
        xml += fmt::format("  <string name=\"{}\">{}</string>\n", xmlEscaped(key), xmlEscaped(value));
    return xml + "</resources>\n";
}

} // namespace

Texts readTexts(const fs::path& sources)
{
    Texts texts;
    readFolder(sources / "text/strings", false, texts);
    readFolder(sources / "text/captions", true, texts);
    for (const auto& [key, text] : texts) {
        for (std::size_t i = 0; i < languages.size(); ++i) {
            // Catches both a missing line and one with nothing after the equals sign, as either
            // leaves the words empty.
            if (text.words[i].empty())
                throw Error(text.where, fmt::format("[{}] has no '{}' translation", key, languages[i].code));
            // Index 0 is English, the first of `languages`, and serves as the measure for the
            // others.
            if (placeholdersOf(text.words[i]) != placeholdersOf(text.words[0]))
                throw Error(text.where, fmt::format("[{}] has other placeholders in '{}' than in 'en'", key,
                                                    languages[i].code));
        }
    }
    return texts;
}

void bakeLanguages(const Texts& texts, Package& package)
{
    for (std::size_t i = 0; i < languages.size(); ++i) {
        std::map<std::string, std::string> entries;
        for (const auto& [key, text] : texts)
            if (!text.isCaption)
                entries[key] = text.words[i];
        package.put(fmt::format("language/Config_{}.xml", languages[i].index), stringFile(entries));
    }
}

void bakeNumberRows(const fs::path& sources, Package& package)
{
    std::map<std::string, std::string> entries;
    for (const Line& line : linesIn(sources / "levels")) {
        const auto [key, rows] = line.keyAndValue();
        // Spaces are allowed here and dropped below, so "3, 7 # 4" is stored as "3,7#4". A tab
        // between numbers is refused.
        if (rows.empty() || rows.find_first_not_of("0123456789-,# ") != std::string::npos)
            throw Error(line.where, "expected rows of numbers, like 3,7#4");
        if (!entries.try_emplace(key, replaced(rows, " ", "")).second)
            throw Error(line.where, key + " is defined twice");
    }
    package.put("ConfigData.xml", stringFile(entries));
}

} // namespace bake
