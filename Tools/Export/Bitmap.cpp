/*
 * Holds a rectangle of pixels that knows its place on a larger canvas, and turns SVG into such
 * pixels and pixels into image files. Cairo keeps them premultiplied, with the colour already
 * scaled by alpha, while the encoders need them straight. Both encoders therefore go through
 * straightPixels, which also gives clear edge pixels a colour. Cropping and measuring work in
 * canvas coordinates.
 */
#include "Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Export {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over the error: the message is copied before the error is freed, and then thrown.
void check(GError* error) {
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Divides alpha back out, rounding to the nearest: 64 under alpha 128 gives (16320 + 64) / 128 =
// 128. A clear pixel has no colour to recover and becomes 0.
Rgba unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) -> uint8_t {
        return alpha ? std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha) : 0;
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

// The place is rounded out to whole pixels first, since the surface takes its size from it. Cairo
// starts a new image surface fully clear.
Bitmap::Bitmap(const Box& place)
    : place_(place.roundedOut()),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width(), height()), cairo_surface_destroy) {}

Bitmap Bitmap::render(const std::string& svg, const Box& canvas) {
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    check(error);
    Bitmap bitmap(canvas);
    // The viewport keeps the canvas's exact size, not the rounded one, so a fractional canvas does
    // not stretch the drawing.
    const RsvgRectangle viewport{0, 0, canvas.width, canvas.height};
    const Cairo cairo(cairo_create(bitmap.surface()), cairo_destroy);
    rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
    check(error);
    return bitmap;
}

Cairo Bitmap::context() const {
    Cairo cairo(cairo_create(surface()), cairo_destroy);
    // Lets callers draw in canvas coordinates: with the place at (100, 50), the point (110, 60)
    // lands on pixel (10, 10).
    cairo_translate(cairo.get(), -place_.x, -place_.y);
    return cairo;
}

const uint32_t* Bitmap::pixels() const {
    // Cairo requires a flush before its memory is read directly. Rows of this format have no
    // padding, so callers may run through the pixels as one array.
    cairo_surface_flush(surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface()));
}

Box Bitmap::ink(uint8_t leastAlpha) const {
    // The right and bottom edges are exclusive: ink in columns 3 to 5 gives 3 and 6, a width of 3.
    // Without ink, left stays at the width and right at 0, which gives the empty box.
    int left = width(), right = 0, top = height(), bottom = 0;
    const uint32_t* pixel = pixels();
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if ((*pixel++ >> 24) >= leastAlpha) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    return left < right ? Box{place_.x + left, place_.y + top, 1.0 * right - left, 1.0 * bottom - top}
                        : Box{};
}

std::vector<uint8_t> Bitmap::alphas() const {
    std::vector<uint8_t> out(static_cast<size_t>(width()) * height());
    std::transform(pixels(), pixels() + out.size(), out.begin(),
                   [](uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); });
    return out;
}

Bitmap Bitmap::cropped(const Box& box) const {
    const double left = std::max(box.x, place_.x), top = std::max(box.y, place_.y);
    Bitmap part({left, top, std::min(box.right(), place_.right()) - left,
                 std::min(box.bottom(), place_.bottom()) - top});
    const auto cairo = part.context();
    // The source is laid at its own place in the same coordinates, so the part gets the pixels
    // that were there.
    cairo_set_source_surface(cairo.get(), surface(), place_.x, place_.y);
    cairo_paint(cairo.get());
    return part;
}

std::optional<Rgba> Bitmap::uniformColour() const {
    const uint32_t* first = pixels();
    if (!std::all_of(first, first + width() * height(), [&](uint32_t pixel) { return pixel == *first; }))
        return std::nullopt;
    return unpremultiply(*first);
}

// Clear pixels next to ink take its colour, or scaling and turning would blend black into the edges.
std::vector<Rgba> Bitmap::straightPixels() const {
    const int w = width(), h = height();
    std::vector<Rgba> out(w * h);
    std::transform(pixels(), pixels() + w * h, out.begin(), unpremultiply);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (out[y * w + x][3] != 0)
                continue;
            Rgba strongest{};
            // Only neighbours with ink can win, since the comparison is strict and starts from 0.
            // Pixels already filled in keep alpha 0, so colour spreads by one pixel and the work
            // can be done in place.
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
                    if (out[ny * w + nx][3] > strongest[3])
                        strongest = out[ny * w + nx];
            out[y * w + x] = {strongest[0], strongest[1], strongest[2], 0};
        }
    return out;
}

// The Quite OK Image format decodes several times faster than PNG, which lets a view load within a frame.
std::string Bitmap::toQoi() const {
    enum Op { INDEX = 0x00, DIFF = 0x40, LUMA = 0x80, RUN = 0xc0, RGB = 0xfe, RGBA = 0xff };
    // A run is stored less one in six bits, so 5 pixels give 0xc4. Lengths of 63 and 64 would
    // produce 0xfe and 0xff, which mean RGB and RGBA.
    constexpr int LONGEST_RUN = 62;
    std::string out = "qoif";
    const auto put = [&](auto... bytes) { (out.push_back(static_cast<char>(bytes)), ...); };
    // Big-endian, as the format wants, with the cast keeping the low byte: 640 becomes 0, 0, 2,
    // 128.
    for (const int side : {width(), height()})
        put(side >> 24, side >> 16, side >> 8, side);
    put(4, 0);

    // The decoder starts from this same state, an empty table and opaque black, so neither may
    // differ.
    std::array<Rgba, 64> seen{};
    Rgba last{0, 0, 0, 255};
    int run = 0;
    const auto endRun = [&] {
        if (run > 0)
            put(RUN | (std::exchange(run, 0) - 1));
    };
    for (const Rgba& pixel : straightPixels()) {
        if (pixel == last) {
            if (++run == LONGEST_RUN)
                endRun();
            continue;
        }
        endRun();
        const auto [r, g, b, a] = pixel;
        const int slot = (r * 3 + g * 5 + b * 7 + a * 11) % 64;
        // Differences wrap round at 256, as in the decoder: from 255 to 0 is a step of 1. The
        // shorter codes do not carry alpha, so a changed alpha needs the full RGBA unless the
        // table has the pixel.
        const int dr = int8_t(r - last[0]), dg = int8_t(g - last[1]), db = int8_t(b - last[2]);
        const auto within = [](int value, int range) { return value >= -range && value < range; };
        if (seen[slot] == pixel)
            put(INDEX | slot);
        else if (a != last[3])
            put(RGBA, r, g, b, a);
        else if (within(dr, 2) && within(dg, 2) && within(db, 2))
            put(DIFF | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
        else if (within(dg, 32) && within(dr - dg, 8) && within(db - dg, 8))
            put(LUMA | (dg + 32), (dr - dg + 8) << 4 | (db - dg + 8));
        else
            put(RGB, r, g, b);
        last = seen[slot] = pixel;
    }
    // A run that reaches the last pixel has no later pixel to end it.
    endRun();
    put(0, 0, 0, 0, 0, 0, 0, 1);
    return out;
}

std::string Bitmap::encode(const char* format) const {
    const bool jpeg = std::string_view(format) == "jpeg";
    const int channels = jpeg ? 3 : 4;
    // The pixbuf does not copy these bytes, so they must outlive it.
    std::vector<uint8_t> bytes;
    for (const Rgba& pixel : straightPixels())
        for (int channel = 0; channel < channels; ++channel) // JPEG has no alpha: it is laid on white
            bytes.push_back(jpeg ? 255 - (255 - pixel[channel]) * pixel[3] / 255 : pixel[channel]);
    const GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, !jpeg, 8,
                                                                width(), height(), width() * channels,
                                                                nullptr, nullptr),
                                       g_object_unref);
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, format, &error, jpeg ? "quality" : "compression",
                              jpeg ? "94" : "4", nullptr);
    check(error);
    const std::unique_ptr<gchar, decltype(&g_free)> owner(buffer, g_free);
    // The length is passed because the data may contain zero bytes; the string is copied before
    // the buffer is freed.
    return {buffer, size};
}

} // namespace Export
