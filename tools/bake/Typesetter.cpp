/*
 * Lays words out with Pango and returns their outlines as SVG path data with the size and scale to
 * fit them. typeset sets up font, spacing and attributes, then measures the layout, wrapping and
 * shrinking it if limits are given. Only then does it place each line on the cairo context, whose
 * path pathData turns into text. lineWidth serves both measuring and placing, so that the anchor
 * agrees with the reported width. Path, width and height are unscaled; the caller has to apply
 * `scale`.
 */
#include "Typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace bake {
namespace {

// In ems. Capitals and CJK characters are both centred this far above the baseline.
constexpr double middleAboveBaseline = 0.365;
constexpr double lineSpacing = 1.15;
/// Outlines would close the font's own narrow spaces.
constexpr double extraWordSpacing = 0.07;
/// The font stands its inverted marks on the baseline, where one looks like an i.
constexpr double invertedMarkDrop = 0.17;
/// More than this is blank only after full-width punctuation, and would push a line off centre.
constexpr double widestMargin = 0.2;

// Ties a C object to its release function, so that it is freed on each way out of the scope, an
// exception included.
template <class T, class Free>
auto owned(T* pointer, Free free)
{
    return std::unique_ptr<T, Free>(pointer, free);
}

double lineWidth(PangoLayoutLine* line, double size)
{
    PangoRectangle ink, logical;
    pango_layout_line_get_extents(line, &ink, &logical);
    const double width = pango_units_to_double(logical.width);
    // A line without ink, such as one of spaces, has no right edge to measure from, so its logical
    // width stands.
    if (ink.width == 0)
        return width;
    return std::min(width, pango_units_to_double(ink.x + ink.width) + widestMargin * size);
}

/// Gives a copy of the attribute, which it frees, to each occurrence of `part`.
void applyToEach(std::string_view part, const std::string& words, PangoAttribute* attribute,
                 PangoAttrList* list)
{
    for (auto at = words.find(part); at != std::string::npos; at = words.find(part, at + 1)) {
        // Pango counts attribute positions in UTF-8 bytes, as find does, so characters of several
        // bytes need no conversion.
        attribute->start_index = static_cast<guint>(at);
        attribute->end_index = static_cast<guint>(at + part.size());
        pango_attr_list_insert(list, pango_attribute_copy(attribute));
    }
    pango_attribute_destroy(attribute);
}

void measure(PangoLayout* layout, double size, Lettering& lettering)
{
    const int lines = pango_layout_get_line_count(layout);
    // The first line counts as one size and each further line adds 1.15: two lines at size 30 are
    // 64.5 high.
    lettering.height = size * (1 + lineSpacing * (lines - 1));
    lettering.width = 0;
    for (int i = 0; i < lines; ++i)
        lettering.width =
            std::max(lettering.width, lineWidth(pango_layout_get_line_readonly(layout, i), size));
}

std::string pathData(cairo_t* cairo)
{
    const auto path = owned(cairo_copy_path(cairo), cairo_path_destroy);
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // The letters stand in the order of cairo's path types: move, line, curve, close. An
        // element's length includes its header, so points start at 1 and a close has none.
        data += "MLCZ"[path->data[i].header.type];
        for (int point = 1; point < path->data[i].header.length; ++point)
            data +=
                fmt::format("{:.2f} {:.2f} ", path->data[i + point].point.x, path->data[i + point].point.y);
    }
    return data;
}

} // namespace

Lettering typeset(const std::string& words, const TypeStyle& style, double maxWidth, double maxHeight)
{
    // One pixel is enough, since nothing is painted: the context only collects a path, which the
    // surface does not clip.
    const auto surface = owned(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    const auto context = owned(pango_cairo_create_context(cairo.get()), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting and rounding fit glyphs to the pixels of one size. Outlines that are scaled later
    // need their true shapes and distances.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(style.language.c_str()));

    const auto font = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), (style.family + ",WenQuanYi Micro Hei").c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);

    const auto layout = owned(pango_layout_new(context.get()), g_object_unref);
    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing)));
    const int drop = pango_units_from_double(invertedMarkDrop * style.size);
    for (const char* mark : {"¡", "¿"})
        applyToEach(mark, words, pango_attr_rise_new(-drop), attributes.get());
    // This spacing takes the place of the general one on a space and does not add to it, so
    // letterSpacing is included again.
    const int gap = pango_units_from_double(style.letterSpacing + extraWordSpacing * style.size);
    applyToEach(" ", words, pango_attr_letter_spacing_new(gap), attributes.get());
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_font_description(layout.get(), font.get());
    // The font's zero has a dot in it, and with an outline reads as an eight. Its O is the same shape
    // without.
    std::string letters = words;
    // One byte replaces one byte, so the attribute positions found in `words` still hold for
    // `letters`.
    std::ranges::replace(letters, '0', 'O');
    pango_layout_set_text(layout.get(), letters.c_str(), -1);

    Lettering lettering;
    measure(layout.get(), style.size, lettering);
    if (maxWidth > 0 && maxHeight > 0) {
        for (;; lettering.scale *= 0.97) {
            // The wrap width is divided by the scale because the path is shrunk afterwards. A
            // limit of 200 at scale 0.97 lets lines run to about 206, so each step down may also
            // need fewer lines. Width is tested as well as height, since a single long word can
            // exceed the wrap width.
            pango_layout_set_width(layout.get(), pango_units_from_double(maxWidth / lettering.scale));
            measure(layout.get(), style.size, lettering);
            if (lettering.width * lettering.scale <= maxWidth &&
                lettering.height * lettering.scale <= maxHeight)
                break;
        }
    } else if (maxWidth > 0) {
        // Without a height limit the lines are not wrapped, only shrunk: 300 wide with a limit of
        // 240 gives 0.8. The 1.0 keeps short words from being enlarged.
        lettering.scale = std::min(1.0, maxWidth / lettering.width);
    }

    const int lines = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        // y grows downwards and the block of lines is centred on 0. Two lines at size 30 get their
        // baselines at -6.3 and 28.2.
        cairo_move_to(cairo.get(), -style.anchor * lineWidth(line, style.size),
                      style.size * (middleAboveBaseline + lineSpacing * (i - (lines - 1) / 2.0)));
        pango_cairo_layout_line_path(cairo.get(), line);
    }
    lettering.path = pathData(cairo.get());
    return lettering;
}

} // namespace bake
