/*
 * Turns composed SVG into RGBA pixels and gathers such pictures in one texture. A drawing is
 * rasterised with librsvg on a Cairo surface laid over the image's own memory, then kept
 * compressed in the cache under its SVG text. Packing trims the pictures, finds equal ones, tries
 * a range of texture widths and copies the pixels into the smallest result. Colours stay
 * premultiplied by alpha, as Cairo makes them, and only the order of the channels is changed.
 */
#include "Pixels.h"

#include "engine/assets/TextureArchive.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace bake {
namespace {

// Pixels of frame on each side of a picture, so two neighbours lie at least 4 apart.
constexpr int border = 2;

Image blank(int width, int height)
{
    // The vector starts as zeros, which is fully clear. The cast makes the product a size_t before
    // it can overflow an int.
    return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width) * height)};
}

std::size_t offsetOf(const Image& image, int x, int y)
{
    // Rows follow each other without padding: in an image 10 wide, the pixel at 3, 2 starts at
    // byte 4 * (2 * 10 + 3) = 92.
    return 4 * (static_cast<std::size_t>(y) * image.width + x);
}

// The surface borrows the image's memory, so the image must outlive it and its pixels must not be
// reallocated meanwhile.
auto surfaceOver(Image& image)
{
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width,
                                            image.height, 4 * image.width),
        cairo_surface_destroy);
}

Image rasterise(const Drawing& drawing)
{
    Image image = blank(drawing.width, drawing.height);
    GError* error = nullptr;
    if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()),
                                                       drawing.svg.size(), &error)) {
        const auto surface = surfaceOver(image);
        cairo_t* cairo = cairo_create(surface.get());
        const RsvgRectangle viewport{0, 0, static_cast<double>(image.width),
                                     static_cast<double>(image.height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        g_object_unref(handle);
    }
    // Catches both a document that cannot be parsed, which leaves no handle, and one that fails
    // while drawing.
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        throw Error(drawing.where, fmt::format("{} cannot be drawn: {}", drawing.name, reason));
    }
    swapRedAndBlue(image);
    return image;
}

/// The picture's drawn part, with one clear pixel around it for soft edges. A clear picture keeps one pixel.
Placement trim(const Image& image)
{
    // The bounds start inside out, so the first drawn pixel sets them all, and a right of -1 means
    // that none was found.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[offsetOf(image, x, y) + 3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {.w = 1, .h = 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The 2 is one clear pixel and one to make the end exclusive. In a picture 10 wide with
    // columns 3 to 6 drawn, left is 2 and w is min(8, 10) - 2 = 6. At the picture's own edge there
    // is no clear pixel to add.
    return {.w = std::min(right + 2, image.width) - left,
            .h = std::min(bottom + 2, image.height) - top,
            .left = left,
            .top = top};
}

/// Packs at that width and answers the height used, or 0 when they do not fit.
int packAt(int width, std::vector<stbrp_rect>& rects)
{
    stbrp_context context;
    // One node per pixel of width lets the packer work with exact widths instead of rounding them
    // up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, engine::maxTextureSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return 0;
    // Starts at 1 because 0 means failure: an empty list still gets a valid texture, one pixel
    // high.
    int height = 1;
    for (const stbrp_rect& rect : rects)
        height = std::max(height, rect.y + rect.h);
    return height;
}

// Clamping repeats the nearest edge pixel in the frame: for x of -2, -1 and 0 it reads column 0.
// The position in `at` is that of the picture inside its frame, so it must be at least `border`
// from the texture's edges.
void copyFramed(const Image& picture, const Placement& at, Image& texture)
{
    for (int y = -border; y < at.h + border; ++y)
        for (int x = -border; x < at.w + border; ++x)
            std::memcpy(&texture.pixels[offsetOf(texture, at.x + x, at.y + y)],
                        &picture.pixels[offsetOf(picture, at.left + std::clamp(x, 0, at.w - 1),
                                                 at.top + std::clamp(y, 0, at.h - 1))],
                        4);
}

} // namespace

void swapRedAndBlue(Image& image)
{
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        std::swap(image.pixels[i], image.pixels[i + 2]);
}

Image render(const Drawing& drawing, const Cache& cache)
{
    if (std::max(drawing.width, drawing.height) > engine::maxTextureSide)
        throw Error(drawing.where, drawing.name + " is larger than a texture");
    Image image;
    // The function runs when the cache has nothing for this SVG and leaves the fresh pixels in
    // `image`. If it did not run, `image` is still empty and the kept bytes are unpacked below.
    const std::string kept = cache.get(drawing.svg, [&] {
        image = rasterise(drawing);
        uLongf size = compressBound(image.pixels.size());
        std::string bytes(size, 0);
        compress2(reinterpret_cast<Bytef*>(bytes.data()), &size, image.pixels.data(), image.pixels.size(),
                  Z_BEST_SPEED);
        // compress2 has replaced the upper bound in `size` by the length really used.
        return bytes.substr(0, size);
    });
    if (image.pixels.empty()) {
        image = blank(drawing.width, drawing.height);
        uLongf size = image.pixels.size();
        // Kept bytes that zlib refuses are no error; the picture is drawn afresh.
        if (uncompress(image.pixels.data(), &size, reinterpret_cast<const Bytef*>(kept.data()),
                       kept.size()) != Z_OK)
            return rasterise(drawing);
    }
    return image;
}

std::string encodePng(const Image& image)
{
    // A copy, since the caller's image has to stay RGBA.
    Image swapped = image;
    swapRedAndBlue(swapped);
    std::string png;
    const auto append = [](void* out, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surfaceOver(swapped).get(), append, &png);
    return png;
}

PackedTexture pack(const std::vector<Image>& pictures, const std::string& texture)
{
    PackedTexture packed;
    std::vector<stbrp_rect> rects;
    std::vector<std::size_t> rectOf;
    for (const Image& picture : pictures) {
        const Placement& place = packed.placements.emplace_back(trim(picture));
        // Each rect's id is the index of the first picture with those pixels. Pictures A, B, A
        // give two rects with ids 0 and 1, and a rectOf of 0, 1, 0.
        const auto twin = std::ranges::find_if(rects, [&](const stbrp_rect& rect) {
            return pictures[rect.id].width == picture.width && pictures[rect.id].pixels == picture.pixels;
        });
        // Taken before the push_back, which would invalidate `twin`. For a new picture it is the
        // index that its rect is about to get.
        rectOf.push_back(twin - rects.begin());
        if (twin == rects.end())
            rects.push_back(
                {static_cast<int>(rectOf.size() - 1), place.w + 2 * border, place.h + 2 * border, 0, 0, 0});
    }

    int bestWidth = 0, bestHeight = 0;
    for (int width = 16; width <= engine::maxTextureSide; width += 16) {
        // The smallest area wins, and on a tie the narrower texture: 64 x 100 stays ahead of 80 x
        // 80.
        if (const int height = packAt(width, rects);
            height > 0 && (bestWidth == 0 || width * height < bestWidth * bestHeight)) {
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (bestWidth == 0)
        throw Error(texture, fmt::format("its pictures do not fit into {0} x {0}", engine::maxTextureSide));
    // The rects hold the positions of the last width tried, so the best one is packed again.
    packAt(bestWidth, rects);

    packed.image = blank(bestWidth, bestHeight);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Placement& place = packed.placements[i];
        place.x = rects[rectOf[i]].x + border;
        place.y = rects[rectOf[i]].y + border;
        // Equal pictures write the same pixels to the same place again.
        copyFramed(pictures[i], place, packed.image);
    }
    return packed;
}

} // namespace bake
