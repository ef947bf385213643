#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/Selector.h"
#include "ui/View.h"

namespace uitest {

// Reads a window's tree as a person sees it: which views are visible on top (not hidden, not
// transparent, on the screen, not covered by another view such as an alert's backdrop or the
// busy indicator; a button that shows nothing is a tap area and covers nothing), what they say,
// and which of them a selector means.
class ViewQuery {
  public:
    explicit ViewQuery(std::shared_ptr<ui::View> root);

    // Every visible view on top, in tree order.
    std::vector<std::shared_ptr<ui::View>> visibleViews() const;
    // The visible views the selector matches, top to bottom, then left to right.
    std::vector<std::shared_ptr<ui::View>> matches(const Selector& selector) const;
    // The one view the selector's index picks, or nullptr.
    std::shared_ptr<ui::View> find(const Selector& selector) const;
    // The non-empty texts of the visible views, in tree order.
    std::vector<std::string> visibleTexts() const;
    // An indented dump of the whole tree with classes, frames, texts and flags.
    std::string hierarchy() const;

    // Whether `view` is visible on top of `root`.
    bool isVisibleOnTop(const ui::View& view) const;
    // The point a tap on `view` goes to, in window coordinates: the centre of its part on the
    // screen, or the middle of one of its quarters where something covers the centre.
    ui::Point tapPoint(const ui::View& view) const;

    // The part of the view inside the root and inside every clipping ancestor, in window
    // coordinates; empty when none of it shows.
    ui::Rect visibleRect(const ui::View& view) const;

    static bool matchesPattern(const std::string& pattern, const std::string& value);

  private:
    bool rendersVisibly(const ui::View& view) const;
    // The first point of the view's part on the screen where a tap reaches the view and nothing
    // covers it; none when it is covered all over.
    std::optional<ui::Point> uncoveredPoint(const ui::View& view) const;
    bool reaches(const ui::View& view, ui::Point pointInWindow) const;
    void collect(const std::shared_ptr<ui::View>& view,
                 std::vector<std::shared_ptr<ui::View>>& out) const;
    bool selectorMatches(const Selector& selector, const ui::View& view) const;

    std::shared_ptr<ui::View> root_;
};

}  // namespace uitest
