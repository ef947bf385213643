/*
 * Records each drawing call in a list for its kind, with coordinates moved by the sum of the
 * translations in effect. save and restore keep a stack of offsets. scale and alpha are only
 * logged and change no recorded coordinate, and clip and strokeRect are ignored. Paths are rebuilt
 * point by point at the moved place.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Image.h"

namespace uitest_support {

// A canvas that keeps what was painted on it, in painting order and in the coordinates of the
// view being drawn, so tests can check what a person would see.
class RecordingCanvas : public ui::Canvas {
  public:
    struct Text {
        std::string text;
        ui::Rect box;
        ui::TextStyle style;
    };
    struct Picture {
        // Only the address is kept, so the image must still be alive when a test reads the record.
        const ui::Image* image;
        ui::Rect rect;
    };
    struct Line {
        ui::Point from;
        ui::Point to;
        ui::Color color;
    };
    struct PathFill {
        ui::Path path;
        ui::Color color;
    };
    struct PathStroke {
        ui::Path path;
        ui::StrokeStyle style;
    };

    std::vector<Text> texts;
    std::vector<Picture> images;
    std::vector<Line> lines;
    std::vector<ui::Rect> filledRects;
    std::vector<double> alphas;
    std::vector<PathFill> pathFills;
    std::vector<PathStroke> pathStrokes;
    std::vector<ui::Rect> ellipses;
    std::vector<ui::Point> scales;

    void save() override { offsets_.push_back(offset_); }
    void restore() override {
        // A restore with no matching save leaves the offset as it is.
        if (!offsets_.empty()) {
            offset_ = offsets_.back();
            offsets_.pop_back();
        }
    }
    void translate(double dx, double dy) override { offset_ = {offset_.x + dx, offset_.y + dy}; }
    // Scale is logged only; later coordinates are not scaled.
    void scale(double sx, double sy) override { scales.push_back({sx, sy}); }
    void multiplyAlpha(double alpha) override { alphas.push_back(alpha); }
    void clip(const ui::Rect&, double) override {}
    void fillRect(const ui::Rect& rect, const ui::Color&, double) override {
        filledRects.push_back(moved(rect));
    }
    void strokeRect(const ui::Rect&, const ui::Color&, double, double) override {}
    void drawLine(ui::Point from, ui::Point to, const ui::Color& color, double) override {
        lines.push_back({moved(from), moved(to), color});
    }
    void fillEllipse(const ui::Rect& rect, const ui::Color&) override {
        ellipses.push_back(moved(rect));
    }
    void fillPath(const ui::Path& path, const ui::Color& color) override {
        pathFills.push_back({moved(path), color});
    }
    void strokePath(const ui::Path& path, const ui::StrokeStyle& style) override {
        pathStrokes.push_back({moved(path), style});
    }
    void drawText(const std::string& text, const ui::Rect& box,
                  const ui::TextStyle& style) override {
        texts.push_back({text, moved(box), style});
    }
    void drawImage(const ui::Image& image, const ui::Rect& rect) override {
        images.push_back({&image, moved(rect)});
    }

  private:
    ui::Point moved(ui::Point p) const { return {p.x + offset_.x, p.y + offset_.y}; }
    // Only the origin moves; the size stays the same.
    ui::Rect moved(const ui::Rect& r) const { return {moved(r.origin), r.size}; }
    ui::Path moved(const ui::Path& path) const {
        ui::Path copy;
        for (const auto& subpath : path.subpaths()) {
            // Each subpath starts again with a moveTo at its first point, then a lineTo for each
            // remaining point, and is closed again if it was closed, so the copy keeps the same
            // subpaths.
            copy.moveTo(moved(path.points()[subpath.begin]));
            for (std::size_t i = subpath.begin + 1; i < subpath.end; ++i) {
                copy.lineTo(moved(path.points()[i]));
            }
            if (subpath.closed) {
                copy.close();
            }
        }
        return copy;
    }

    ui::Point offset_;
    std::vector<ui::Point> offsets_;
};

}  // namespace uitest_support
