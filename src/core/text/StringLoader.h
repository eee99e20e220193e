// The one table from key to text, filled from the package's language and data files.
#pragma once

#include "core/Service.h"
#include "engine/assets/SaxParser.h"

#include <string>
#include <unordered_map>

namespace zelvit {

class StringLoader : public engine::SaxDelegate, public Service<StringLoader> {
public:
    /// Destroys the table; the next `getInstance` makes an empty one.
    static void cleanup();

    /// Adds the file's entries, which replace earlier ones of the same key.
    bool initParser(const std::string& file);
    /// Empty for an unknown key. A backslash followed by "n" becomes a line break.
    std::string getStringByKey(const std::string& key) const;
    static void stringReplace(std::string& str, std::string_view from, std::string_view to);

    void startElement(std::string_view name, std::span<const engine::SaxAttribute> attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

private:
    std::unordered_map<std::string, std::string> textMap;
    bool collecting = false;
    std::string currentKey;
    std::string currentText;
};

/// What the two fronts of the table, `ResourceLoader` and `DataLoader`, have in common.
template <class Front>
class StringTableFront : public Service<Front> {
public:
    /// Takes the shared table with it.
    virtual ~StringTableFront() { StringLoader::cleanup(); }
    static void cleanup() { delete std::exchange(Service<Front>::instance, nullptr); }

    bool loadStringResource(const std::string& file) { return table().initParser(file); }

protected:
    /// Looked up anew each time, as the other front may have destroyed it.
    static StringLoader& table() { return *StringLoader::getInstance(); }
};

} // namespace zelvit
