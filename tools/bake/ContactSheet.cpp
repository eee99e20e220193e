/*
 * Draws an art set onto PNG pages for looking over: the drawings of the atlases, then the loose
 * images, then one line of text per font. Layout comes first and yields pages of cells that merely
 * point at drawings. The pages are then painted in parallel, each on a Cairo surface of its own,
 * with pixels that come through render and the given cache.
 */
#include "Art.h"
#include "Pixels.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int pageSide = 1760;
constexpr int gap = 10;
constexpr int labelHeight = 14;
constexpr int labelCharacterWidth = 6;

// Borrows its drawing from the vector given to layOut, which must stay alive and unchanged until
// the page is written. The position is the top left of the label, not of the picture.
struct Cell {
    const Drawing* drawing;
    int x, y;
};

struct Page {
    std::vector<Cell> cells;
    int width = 0, height = 0;
};

// Fills rows from left to right and starts a new one below the tallest cell so far. The row check
// comes first, because moving down is what may call for a new page. A drawing beyond the limit
// still gets its cell, and its page grows past pageSide.
std::vector<Page> layOut(const std::vector<Drawing>& drawings)
{
    std::vector<Page> pages;
    int x = gap, y = gap;
    for (const Drawing& drawing : drawings) {
        // The label goes without ".png", hence the 4: "coins.png" needs 5 * 6 = 30 pixels, so a
        // drawing 24 wide takes 30 + 10 = 40.
        const int width =
            std::max(drawing.width, labelCharacterWidth * static_cast<int>(drawing.name.size() - 4)) + gap;
        const int height = drawing.height + labelHeight + gap;
        if (!pages.empty() && x + width > pageSide) {
            x = gap;
            y = pages.back().height;
        }
        if (pages.empty() || y + height > pageSide) {
            pages.emplace_back();
            x = y = gap;
        }
        Page& page = pages.back();
        page.cells.push_back({&drawing, x, y});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    return pages;
}

/// Each font's characters as one line of text.
std::vector<Drawing> specimensOf(const Art& art)
{
    std::vector<Drawing> specimens;
    for (const auto& [name, glyphs] : art.fonts) {
        const int side = glyphs[0].drawing.width;
        const int height = static_cast<int>(glyphs[0].lineHeight) + gap;
        std::string line;
        double x = 0;
        for (const GlyphDrawing& glyph : glyphs) {
            // Puts the drawing's middle over the middle of the advance: an advance of 20 and a
            // side of 64 shift it by -22, so its centre lands at x + 10.
            line += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg",
                                x + (glyph.advance - side) / 2, (height - side) / 2, glyph.drawing.svg);
            x += glyph.advance;
        }
        const int width = std::min(static_cast<int>(x) + gap, pageSide);
        specimens.push_back(
            {name, glyphs[0].drawing.where,
             fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width,
                         height, line),
             width, height});
    }
    return specimens;
}

void paint(cairo_t* cairo, const Cell& cell, const Cache& cache)
{
    Image image = render(*cell.drawing, cache);
    swapRedAndBlue(image);
    const int top = cell.y + labelHeight;

    cairo_set_source_rgb(cairo, 0.62, 0.68, 0.72);
    cairo_rectangle(cairo, cell.x, top, image.width, image.height);
    cairo_fill(cairo);
    cairo_surface_t* picture = cairo_image_surface_create_for_data(
        image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, 4 * image.width);
    cairo_set_source_surface(cairo, picture, cell.x, top);
    cairo_paint(cairo);

    // The context lets go of the picture here, so the destroy below can free the surface while the
    // pixels it borrows still exist.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_surface_destroy(picture);
    cairo_move_to(cairo, cell.x, top - 3);
    cairo_show_text(cairo, replaced(cell.drawing->name, ".png", "").c_str());
}

void write(const Page& page, const Cache& cache, const fs::path& file)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.width, page.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.36, 0.42, 0.48);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, 12);
    for (const Cell& cell : page.cells)
        paint(cairo, cell, cache);
    // Kept until both Cairo objects are released, so that a failed write does not leak them.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(file, "cannot be written");
}

} // namespace

std::vector<fs::path> writeContactSheets(const Art& art, const Cache& cache, const fs::path& folder)
{
    std::vector<Page> pages;
    std::vector<fs::path> files;
    const auto add = [&](const std::string& name, const std::vector<Drawing>& drawings) {
        int number = 0;
        // Pages and files grow together and share an index. An atlas "ui/icons" with two pages
        // gives "ui-icons.png" and "ui-icons-2.png"; an empty list gives no file.
        for (Page& page : layOut(drawings)) {
            pages.push_back(std::move(page));
            files.push_back(folder / fmt::format("{}{}.png", replaced(name, "/", "-"),
                                                 ++number > 1 ? fmt::format("-{}", number) : ""));
        }
    };
    for (const auto& [atlas, drawings] : art.atlases)
        add(atlas, drawings);
    add("loose", art.looseImages);
    // Needs a name of its own: the cells point into it until the pages are written.
    const std::vector<Drawing> specimens = specimensOf(art);
    add("fonts", specimens);

    fs::create_directories(folder);
    parallelFor(pages.size(), [&](std::size_t i) { write(pages[i], cache, files[i]); });
    return files;
}

} // namespace bake
