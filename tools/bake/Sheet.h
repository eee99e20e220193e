// The SVG sheets as trees that any thread may read, and the pictures and fonts that they declare.
#pragma once

#include "Support.h"

#include <map>
#include <memory>

namespace bake {

struct Sheet;
using Properties = std::map<std::string, std::string, std::less<>>;

struct Element {
    std::string name;
    /// With the element's classes and its `style` worked in: a style wins over an attribute, and that over a
    /// class.
    Properties properties;
    std::string text;
    std::vector<std::unique_ptr<Element>> children;
    const Element* parent = nullptr;
    const Sheet* sheet = nullptr;
    int line = 0;

    bool has(std::string_view property) const { return properties.contains(property); }
    std::string get(std::string_view property, std::string_view fallback = {}) const;
    double number(std::string_view property, double fallback = 0) const;
    /// The value on this element or the nearest one around it.
    std::string nearest(std::string_view property) const;
    std::string where() const;
};

struct Sheet {
    fs::path file;
    std::unique_ptr<Element> root;
    /// By `id`, and pictures by their names too.
    std::map<std::string, const Element*, std::less<>> named;
    /// The elements with `data-picture` or `data-file`, and those with `data-font`.
    std::vector<const Element*> pictures, fonts;
};

/// Reads each sheet of an art folder when it is first asked for.
class Sheets {
public:
    explicit Sheets(const fs::path& artFolder);

    const Sheet& load(const fs::path& file);
    /// Follows "#id" or "path/sheet.svg#id".
    const Element& resolve(const Element& from, std::string_view reference);

private:
    std::string sharedStyles_;
    std::mutex mutex_;
    std::map<fs::path, Sheet> loaded_;
};

} // namespace bake
