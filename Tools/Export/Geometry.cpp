/*
 * Does the exporter's geometry: boxes, affine transforms on cairo matrices, and the reading of SVG
 * number and transform lists. The parsers take one item at a time off the front of the text and
 * return nothing if they meet something unreadable, leaving the caller to report it. Empty text is
 * valid and gives no numbers, or the identity transform.
 */
#include "Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Export {
namespace {

constexpr std::string_view SEPARATORS = " ,\t\r\n";

std::string_view skipSeparators(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(SEPARATORS), text.size()));
}

std::optional<cairo_matrix_t> operation(std::string_view name, const std::vector<double>& v) {
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    const size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2))
        return cairo_matrix_t{1, 0, 0, 1, v[0], count == 2 ? v[1] : 0};
    if (name == "scale" && (count == 1 || count == 2))
        return cairo_matrix_t{v[0], 0, 0, v.back(), 0, 0};
    if (name == "skewX" && count == 1)
        return cairo_matrix_t{1, 0, std::tan(radians(v[0])), 1, 0, 0};
    if (name == "skewY" && count == 1)
        return cairo_matrix_t{1, std::tan(radians(v[0])), 0, 1, 0, 0};
    // The fields of cairo_matrix_t run xx, yx, xy, yy, x0, y0, the same order as SVG's a to f.
    if (name == "matrix" && count == 6)
        return cairo_matrix_t{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Point about = count == 3 ? Point{v[1], v[2]} : Point{};
        // Each cairo call acts before what is already in the matrix, so a point is moved by minus
        // `about`, turned and moved back: rotate(90 10 10) takes 20 10 to 10 20.
        cairo_matrix_t matrix{1, 0, 0, 1, about.x, about.y};
        cairo_matrix_rotate(&matrix, radians(v[0]));
        cairo_matrix_translate(&matrix, -about.x, -about.y);
        return matrix;
    }
    return std::nullopt;
}

} // namespace

Box Box::united(const Box& other) const {
    // An empty box counts as absent; otherwise a default box at 0 0 would stretch the union to the
    // origin.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Box Box::roundedOut() const {
    // The edges are rounded, not the size: x 1.5 with width 3 ends at 4.5, so it becomes 1 to 5
    // with width 4.
    const double left = std::floor(x), top = std::floor(y);
    return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

std::optional<Transform> Transform::parse(std::string_view text) {
    Transform result;
    for (text = skipSeparators(text); !text.empty(); text = skipSeparators(text)) {
        const size_t open = text.find('('), close = text.find(')');
        if (close == text.npos || open > close)
            return std::nullopt;
        const auto arguments = parseNumbers(text.substr(open + 1, close - open - 1));
        const auto matrix =
            arguments ? operation(text.substr(0, text.find_first_of(" (")), *arguments) : std::nullopt;
        if (!matrix)
            return std::nullopt;
        // The later operation acts first: with translate(10 0) scale(2), the point 1 1 becomes 2 2
        // and then 12 2.
        cairo_matrix_multiply(&result.matrix_, &*matrix, &result.matrix_);
        text.remove_prefix(close + 1);
    }
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    Transform result;
    cairo_matrix_multiply(&result.matrix_, &inner.matrix_, &matrix_);
    return result;
}

Point Transform::apply(Point point) const {
    cairo_matrix_transform_point(&matrix_, &point.x, &point.y);
    return point;
}

Box Transform::apply(const Box& box) const {
    const Point a = apply(Point{box.x, box.y}), b = apply(Point{box.right(), box.y});
    const Point c = apply(Point{box.x, box.bottom()}), d = apply(Point{box.right(), box.bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

double Transform::scale() const {
    // The root of the change in area, so scale(2 8) gives 4, and a turn or a mirroring gives 1.
    return std::sqrt(std::abs(matrix_.xx * matrix_.yy - matrix_.xy * matrix_.yx));
}

std::optional<std::vector<double>> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (text = skipSeparators(text); !text.empty(); text = skipSeparators(text)) {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops where a number ends, so 10-5 reads as 10 and -5, while 10px reads 10
        // and then fails here on px.
        if (error != std::errc{})
            return std::nullopt;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

} // namespace Export
