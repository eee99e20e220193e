/*
 * Gives read access to parsed XML through a light handle on a tinyxml2 element that may be null.
 * Attribute lookups go through `find`, which answers null for an absent element, and the typed
 * readers build on it and throw where a value does not fit. The handles and the text views point
 * into the document passed to `root`, so it must outlive them.
 */
#include "engine/assets/XmlElement.h"

#include <algorithm>

namespace engine {

XmlElement XmlElement::root(tinyxml2::XMLDocument& document, std::string_view text, std::string_view name)
{
    require(document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS, "not well-formed XML");
    require(document.RootElement() && document.RootElement()->Name() == name, "another kind of file");
    const XmlElement element(document.RootElement());
    // Called for its check alone: the range 1 to 1 accepts no other version.
    element.integer("version", 1, 1);
    return element;
}

const char* XmlElement::find(const char* attribute) const
{
    return element_ ? element_->Attribute(attribute) : nullptr;
}

std::string_view XmlElement::text(const char* attribute) const
{
    const char* value = find(attribute);
    if (!value || !*value)
        throw BrokenFile(std::string("missing ") + attribute);
    return value;
}

int XmlElement::integer(const char* attribute, int min, int max) const
{
    return checkedNumber(attribute, text(attribute), min, max);
}

float XmlElement::number(const char* attribute, float fallback, float min, float max) const
{
    const char* value = find(attribute);
    return value ? checkedNumber(attribute, value, min, max) : fallback;
}

int XmlElement::choice(const char* attribute, std::initializer_list<std::string_view> choices) const
{
    if (!has(attribute))
        return 0;
    // An attribute that is there but empty throws in `text` instead of counting as absent.
    const auto found = std::ranges::find(choices, text(attribute));
    if (found == choices.end())
        throw BrokenFile(std::string("unknown ") + attribute);
    return static_cast<int>(found - choices.begin());
}

XmlElement XmlElement::child(const char* name) const
{
    return XmlElement(element_ ? element_->FirstChildElement(name) : nullptr);
}

std::vector<XmlElement> XmlElement::children(const char* name, std::size_t maxCount) const
{
    std::vector<XmlElement> found;
    for (const auto* next = child(name).element_; next; next = next->NextSiblingElement(name)) {
        // Checked before adding, so with a limit of 2 the third element throws.
        if (found.size() == maxCount)
            throw BrokenFile(std::string("too many of ") + name);
        found.push_back(XmlElement(next));
    }
    return found;
}

} // namespace engine
