#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ControlStateValues.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace ui {

// A row of equally wide segments with titles, at most one selected. A tap on another segment
// selects it and sends ValueChanged; choosing a segment in code sends nothing. The titles are
// labels inside the control, so they read as visible text; a tap on one reaches the control.
class SegmentedControl : public Control {
  public:
    static constexpr int kNoSegment = -1;

    static std::shared_ptr<SegmentedControl> create(const std::vector<std::string>& titles,
                                                    const Rect& frame = {});

    int numberOfSegments() const { return static_cast<int>(labels_.size()); }
    std::vector<std::string> segmentTitles() const;
    // The title of segment `index`; empty when there is no such segment.
    std::string titleForSegment(int index) const;
    void setTitleForSegment(const std::string& title, int index);

    // kNoSegment when none is selected; an index out of range selects none.
    int selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(int index);

    // Fills the selected segment and draws the outline and, without a divider image, the
    // dividers.
    const Color& tintColor() const { return tint_; }
    void setTintColor(const Color& color);
    void setDividerImage(std::shared_ptr<const Image> image);
    const std::shared_ptr<const Image>& dividerImage() const { return divider_; }

    // Title colour and font for Normal (unselected) and Selected segments. Without one of its
    // own, the selected segment uses Normal's; without either, the tint (white when selected).
    void setTitleColor(const Color& color, ControlState state);
    Color titleColor(ControlState state) const;
    void setTitleFont(const Font& font, ControlState state);
    Font titleFont(ControlState state) const;

    // The segment under `point` (bounds coordinates), or kNoSegment.
    int segmentAt(Point point) const;
    Rect rectForSegment(int index) const;

    std::string className() const override { return "UISegmentedControl"; }
    void draw(Canvas& canvas) override;

  protected:
    explicit SegmentedControl(const Rect& frame);

    void touchUpInside(Point location) override;
    void layoutSubviews() override;

  private:
    void addSegments(const std::vector<std::string>& titles);
    void styleLabels();
    bool isValidIndex(int index) const { return index >= 0 && index < numberOfSegments(); }

    std::vector<std::shared_ptr<Label>> labels_;
    int selected_ = kNoSegment;
    Color tint_ = Color::hex(0x007AFF);
    std::shared_ptr<const Image> divider_ = Image::empty();
    ControlStateValues<Color> titleColors_;
    ControlStateValues<Font> titleFonts_;
};

}  // namespace ui
