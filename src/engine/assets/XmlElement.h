// Checked reading of the package's XML formats. Whatever is amiss throws `BrokenFile`.
#pragma once

#include "engine/assets/BrokenFile.h"

#include <tinyxml2.h>

#include <vector>

namespace engine {

/// An element, which may be absent: it then has no attributes and no children.
class XmlElement {
public:
    /// Parses `text` into `document`, and checks the root's name and version.
    static XmlElement root(tinyxml2::XMLDocument& document, std::string_view text, std::string_view name);

    bool has(const char* attribute) const { return find(attribute); }
    /// Must be there, and not empty.
    std::string_view text(const char* attribute) const;
    /// Must be there.
    int integer(const char* attribute, int min, int max) const;
    float number(const char* attribute, float fallback, float min = -1e5f, float max = 1e5f) const;
    /// The index of the attribute's value among `choices`; 0 when it is absent.
    int choice(const char* attribute, std::initializer_list<std::string_view> choices) const;
    bool flag(const char* attribute) const { return choice(attribute, {"false", "true"}) == 1; }

    XmlElement child(const char* name) const;
    std::vector<XmlElement> children(const char* name, std::size_t maxCount) const;

private:
    explicit XmlElement(const tinyxml2::XMLElement* element) : element_(element) {}
    const char* find(const char* attribute) const;

    const tinyxml2::XMLElement* element_;
};

} // namespace engine
