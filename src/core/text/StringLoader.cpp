/*
 * Fills the key-to-text table from XML and reads it back. While a file is parsed, the start of a
 * `string` element takes its first attribute's value as the key, the text handler gathers the
 * pieces, and the end stores them.
 */
#include "core/text/StringLoader.h"

namespace zelvit {

void StringLoader::cleanup()
{
    delete std::exchange(instance, nullptr);
}

bool StringLoader::initParser(const std::string& file)
{
    return engine::parseXml(file, *this);
}

std::string StringLoader::getStringByKey(const std::string& key) const
{
    const auto entry = textMap.find(key);
    if (entry == textMap.end())
        return {};
    std::string result = entry->second;
    stringReplace(result, "\\n", "\n");
    return result;
}

void StringLoader::stringReplace(std::string& str, std::string_view from, std::string_view to)
{
    // An empty `from` matches at every position, so the loop below would not end.
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (auto at = str.find(from); at != std::string::npos; at = str.find(from, at + to.size()))
        str.replace(at, from.size(), to);
}

void StringLoader::startElement(std::string_view name, std::span<const engine::SaxAttribute> attributes)
{
    if (name != "string" || attributes.empty())
        return;
    collecting = true;
    currentKey = attributes.front().value;
}

void StringLoader::endElement(std::string_view)
{
    collecting = false;
    // An element without text leaves an earlier entry of its key as it was.
    if (!currentText.empty())
        textMap[currentKey] = std::exchange(currentText, {});
}

void StringLoader::textHandler(std::string_view text)
{
    if (collecting)
        currentText += text;
}

} // namespace zelvit
