#pragma once

#include "Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Export {

using Rgba = std::array<uint8_t, 4>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels, and where they lie in their document.
class Bitmap {
public:
    explicit Bitmap(const Box& place);
    static Bitmap render(const std::string& svg, const Box& canvas);

    const Box& place() const { return place_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    // A context for drawing in the document's coordinates.
    Cairo context() const;

    // The box round all that is at least this opaque.
    Box ink(uint8_t leastAlpha = 1) const;
    Bitmap cropped(const Box& box) const;
    // The opacity of every pixel, row by row from the top.
    std::vector<uint8_t> alphas() const;
    // The colour of every pixel, if they are all the same.
    std::optional<Rgba> uniformColour() const;

    std::string toQoi() const;
    // `format` is "png" or "jpeg".
    std::string encode(const char* format) const;

private:
    int width() const { return static_cast<int>(place_.width); }
    int height() const { return static_cast<int>(place_.height); }
    const uint32_t* pixels() const;
    std::vector<Rgba> straightPixels() const;

    Box place_;
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace Export
