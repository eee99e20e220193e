/*
 * Parses a whole XML file into a document, then walks it and passes what it meets to a
 * SaxDelegate. Visitor translates tinyxml2's callbacks; parsing is over before the first event, so
 * a broken file causes none.
 */
#include "engine/assets/SaxParser.h"

#include "engine/assets/Assets.h"

#include <tinyxml2.h>

namespace engine {
namespace {

class Visitor : public tinyxml2::XMLVisitor {
public:
    explicit Visitor(SaxDelegate& delegate) : delegate_(delegate) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override
    {
        // The list is reused for each element, so a delegate must copy the attributes it wants to
        // keep. Their text lives in the document, which ends with parseXml.
        attributes_.clear();
        for (; attribute; attribute = attribute->Next())
            attributes_.push_back({attribute->Name(), attribute->Value()});
        delegate_.startElement(element.Name(), attributes_);
        return true;
    }
    bool VisitExit(const tinyxml2::XMLElement& element) override
    {
        delegate_.endElement(element.Name());
        return true;
    }
    bool Visit(const tinyxml2::XMLText& text) override
    {
        delegate_.textHandler(text.Value());
        return true;
    }

private:
    SaxDelegate& delegate_;
    std::vector<SaxAttribute> attributes_;
};

} // namespace

bool parseXml(std::string_view file, SaxDelegate& delegate)
{
    const auto text = assets().read(file);
    if (!text)
        return false;
    tinyxml2::XMLDocument document;
    // Input can parse without having a root, for example when it holds just a comment.
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        assets().reportMissing(file, "not well-formed XML");
        return false;
    }
    Visitor visitor(delegate);
    document.Accept(&visitor);
    return true;
}

} // namespace engine
