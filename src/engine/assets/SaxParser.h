// Reads an XML file of the package as a stream of events.
#pragma once

#include <span>
#include <string_view>

namespace engine {

struct SaxAttribute {
    std::string_view name;
    std::string_view value;
};

class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, std::span<const SaxAttribute> attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void textHandler(std::string_view text) = 0;
};

/// False, with no events, when the file is missing or is not well-formed.
bool parseXml(std::string_view file, SaxDelegate& delegate);

} // namespace engine
