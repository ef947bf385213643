/*
 * Value types for layout in points. Point, Size and EdgeInsets are plain fields, and Rect pairs an
 * origin with a size and adds edge accessors and derived rectangles. Every Rect operation returns
 * a new value, and equality compares member by member through defaulted operators. The stream
 * operators print the values as text.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

namespace ui {

// Points, sizes and rectangles in points; y grows downwards as on the phone.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    // Zero or negative in either dimension counts as empty, so a 10x0 size is empty.
    bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Size&, const Size&) = default;
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
    Rect(Point o, Size s) : origin(o), size(s) {}

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.isEmpty(); }

    // Half-open: the right and bottom edges belong to the neighbour.
    bool contains(Point p) const {
        // For a rect at (0, 0) of 10x10, the point (9.9, 5) is inside and (10, 5) is not.
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }

    bool intersects(const Rect& o) const {
        // The comparisons are strict, so rectangles that only share an edge, such as {0,0,10,10}
        // and {10,0,5,5}, do not intersect.
        return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
    }

    Rect intersection(const Rect& o) const {
        double x0 = std::max(minX(), o.minX());
        double y0 = std::max(minY(), o.minY());
        double x1 = std::min(maxX(), o.maxX());
        double y1 = std::min(maxY(), o.maxY());
        // No overlap, including touching edges, gives the default empty rect at the origin instead
        // of a negative size. {0,0,10,10} and {5,5,10,10} give {5,5,5,5}.
        if (x1 <= x0 || y1 <= y0) {
            return {};
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    Rect offsetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }
    Rect insetBy(double dx, double dy) const {
        // Positive amounts shrink both sides: {0,0,10,10} inset by 2 and 3 gives {2,3,6,4}.
        // Amounts over half the size leave a negative size, which isEmpty reports as empty.
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    Rect inset(const EdgeInsets& e) const {
        // Each inset moves its own edge inwards, with no clamping.
        return {origin.x + e.left, origin.y + e.top, size.width - e.left - e.right,
                size.height - e.top - e.bottom};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Point& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Size& s) {
    return os << s.width << "x" << s.height;
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "{" << r.origin << " " << r.size << "}";
}

}  // namespace ui
