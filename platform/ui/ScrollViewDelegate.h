#pragma once

namespace ui {

class ScrollView;

// What a screen may learn about a scroll view's movement; every operation is optional.
class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed, by the person or in code.
    virtual void scrollViewDidScroll(ScrollView&) {}
    // A scroll by the person came to rest (after snapping to a page when paging).
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
};

}  // namespace ui
