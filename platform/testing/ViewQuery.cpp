#include "testing/ViewQuery.h"

#include <algorithm>
#include <sstream>

#include "foundation/Regex.h"
#include "ui/Button.h"

namespace uitest {

namespace {

bool isAncestorOrSelf(const ui::View& maybeAncestor, const ui::View& view) {
    return view.isDescendantOf(maybeAncestor);
}

// The view and its ancestors, the outermost first.
std::vector<const ui::View*> chainFromRoot(const ui::View& view) {
    std::vector<const ui::View*> chain;
    for (auto current = view.shared_from_this(); current; current = current->superview()) {
        chain.push_back(current.get());
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Whether `upper` is painted after `lower`, neither holding the other: below their nearest common
// ancestor, subviews paint in order, so the later branch is on top.
bool paintsAfter(const ui::View& upper, const ui::View& lower) {
    auto upperChain = chainFromRoot(upper);
    auto lowerChain = chainFromRoot(lower);
    std::size_t depth = 0;
    while (depth < upperChain.size() && depth < lowerChain.size() &&
           upperChain[depth] == lowerChain[depth]) {
        ++depth;
    }
    if (depth == 0 || depth == upperChain.size() || depth == lowerChain.size()) {
        return false;
    }
    const auto& siblings = upperChain[depth - 1]->subviews();
    auto position = [&siblings](const ui::View* view) {
        return std::find_if(siblings.begin(), siblings.end(),
                            [view](const auto& sibling) { return sibling.get() == view; });
    };
    return position(upperChain[depth]) > position(lowerChain[depth]);
}

// A button that shows nothing (no title, no image, a clear background) is a tap area laid over
// what it makes tappable, such as a label: a person sees what lies under it.
bool isSeeThroughTapArea(const ui::View& view) {
    const auto* button = dynamic_cast<const ui::Button*>(&view);
    return button && button->currentTitle().empty() && button->currentImage()->isEmpty() &&
           button->currentBackgroundImage()->isEmpty() && button->backgroundColor().isClear();
}

void dump(const ui::View& view, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << view.className() << " "
        << view.frame();
    if (!view.visibleText().empty()) {
        out << " text=\"" << view.visibleText() << "\"";
    }
    if (!view.placeholderText().empty()) {
        out << " placeholder=\"" << view.placeholderText() << "\"";
    }
    if (!view.accessibilityIdentifier().empty()) {
        out << " id=" << view.accessibilityIdentifier();
    }
    if (view.tag() != 0) {
        out << " tag=" << view.tag();
    }
    if (view.isHidden()) {
        out << " hidden";
    }
    if (view.alpha() < 1) {
        out << " alpha=" << view.alpha();
    }
    out << "\n";
    for (const auto& child : view.subviews()) {
        dump(*child, depth + 1, out);
    }
}

}  // namespace

ViewQuery::ViewQuery(std::shared_ptr<ui::View> root) : root_(std::move(root)) {}

bool ViewQuery::matchesPattern(const std::string& pattern, const std::string& value) {
    if (foundation::Regex::isValid(pattern)) {
        return foundation::Regex::matchesWhole(pattern, value, true);
    }
    return pattern == value;
}

// Not hidden or transparent itself or through an ancestor, and attached to this root.
bool ViewQuery::rendersVisibly(const ui::View& view) const {
    const ui::View* current = &view;
    while (current) {
        if (current->isHidden() || current->alpha() < 0.01) {
            return false;
        }
        if (current == root_.get()) {
            return true;
        }
        auto parent = current->superview();
        current = parent.get();
    }
    return false;
}

ui::Rect ViewQuery::visibleRect(const ui::View& view) const {
    ui::Rect rect = view.frameInWindow().intersection(root_->frameInWindow());
    for (auto parent = view.superview(); parent && !rect.isEmpty(); parent = parent->superview()) {
        if (parent->clipsToBounds()) {
            rect = rect.intersection(parent->frameInWindow());
        }
    }
    return rect;
}

ui::Point ViewQuery::tapPoint(const ui::View& view) const {
    return uncoveredPoint(view).value_or(visibleRect(view).center());
}

bool ViewQuery::isVisibleOnTop(const ui::View& view) const {
    return rendersVisibly(view) && uncoveredPoint(view).has_value();
}

std::optional<ui::Point> ViewQuery::uncoveredPoint(const ui::View& view) const {
    ui::Rect rect = visibleRect(view);
    if (rect.isEmpty()) {
        return std::nullopt;
    }
    // The centre first; then the middles of the four quarters, since the edge of a neighbour
    // (a panel's arrow reaching into a caption) may overlap the middle of a view that a person
    // still plainly sees and would tap elsewhere.
    const double quarterX = rect.width() / 4;
    const double quarterY = rect.height() / 4;
    const ui::Point centre = rect.center();
    const ui::Point candidates[] = {centre,
                                    {centre.x, centre.y - quarterY},
                                    {centre.x, centre.y + quarterY},
                                    {centre.x - quarterX, centre.y},
                                    {centre.x + quarterX, centre.y}};
    for (const auto& point : candidates) {
        if (reaches(view, point)) {
            return point;
        }
    }
    return std::nullopt;
}

// Whatever a tap at the point would reach must belong to the view: the view itself, a view
// inside it, or a container around it (labels take no touches, their cell does). A view that
// lets touches through, such as a toast, still shows when it is painted over what they reach.
// A see-through tap area covers nothing itself, so the view it stands in front of is then judged
// against what paints around the tap area.
bool ViewQuery::reaches(const ui::View& view, ui::Point pointInWindow) const {
    for (auto cover = root_->hitTest(root_->convertFromWindow(pointInWindow)); cover;
         cover = cover->superview()) {
        if (isAncestorOrSelf(view, *cover) || isAncestorOrSelf(*cover, view) ||
            paintsAfter(view, *cover)) {
            return true;
        }
        if (!isSeeThroughTapArea(*cover)) {
            return false;
        }
    }
    return true;  // Nothing takes touches there, so nothing covers the view either.
}

void ViewQuery::collect(const std::shared_ptr<ui::View>& view,
                        std::vector<std::shared_ptr<ui::View>>& out) const {
    if (view->isHidden() || view->alpha() < 0.01) {
        return;
    }
    if (isVisibleOnTop(*view)) {
        out.push_back(view);
    }
    for (const auto& child : view->subviews()) {
        collect(child, out);
    }
}

std::vector<std::shared_ptr<ui::View>> ViewQuery::visibleViews() const {
    std::vector<std::shared_ptr<ui::View>> views;
    if (root_) {
        root_->layoutIfNeeded();
        collect(root_, views);
    }
    return views;
}

bool ViewQuery::selectorMatches(const Selector& selector, const ui::View& view) const {
    if (selector.className && view.className() != *selector.className) {
        return false;
    }
    if (selector.id && !matchesPattern(*selector.id, view.accessibilityIdentifier())) {
        return false;
    }
    if (selector.text) {
        const std::string candidates[] = {view.visibleText(), view.placeholderText(),
                                          view.accessibilityLabel()};
        return std::any_of(std::begin(candidates), std::end(candidates),
                           [&](const std::string& value) {
                               return !value.empty() && matchesPattern(*selector.text, value);
                           });
    }
    return true;
}

std::vector<std::shared_ptr<ui::View>> ViewQuery::matches(const Selector& selector) const {
    std::vector<std::shared_ptr<ui::View>> found;
    for (auto& view : visibleViews()) {
        if (selectorMatches(selector, *view)) {
            found.push_back(view);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        ui::Rect ra = a->frameInWindow();
        ui::Rect rb = b->frameInWindow();
        if (ra.y() != rb.y()) {
            return ra.y() < rb.y();
        }
        return ra.x() < rb.x();
    });
    return found;
}

std::shared_ptr<ui::View> ViewQuery::find(const Selector& selector) const {
    auto found = matches(selector);
    if (selector.index < 0 || static_cast<std::size_t>(selector.index) >= found.size()) {
        return nullptr;
    }
    return found[static_cast<std::size_t>(selector.index)];
}

std::vector<std::string> ViewQuery::visibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& view : visibleViews()) {
        if (!view->visibleText().empty()) {
            texts.push_back(view->visibleText());
        }
    }
    return texts;
}

std::string ViewQuery::hierarchy() const {
    std::ostringstream out;
    if (root_) {
        dump(*root_, 0, out);
    }
    return out.str();
}

}  // namespace uitest
