#pragma once

#include <cairo.h>

#include <optional>
#include <string_view>
#include <vector>

namespace Export {

// Everything in the exporter is in SVG coordinates: y points down.
struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Box united(const Box& other) const;
    Box roundedOut() const;
};

class Transform {
public:
    // Reads the value of a `transform` attribute.
    static std::optional<Transform> parse(std::string_view text);

    Transform operator*(const Transform& inner) const;
    Point apply(Point point) const;
    Box apply(const Box& box) const;
    double scale() const;

private:
    cairo_matrix_t matrix_{1, 0, 0, 1, 0, 0};
};

// Reads numbers separated by spaces or commas; nothing if there is anything else.
std::optional<std::vector<double>> parseNumbers(std::string_view text);

} // namespace Export
