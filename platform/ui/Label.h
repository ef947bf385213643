#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/View.h"

namespace ui {

// Read-only text. Takes no touches unless told to, so taps reach the view underneath.
class Label : public View {
  public:
    static std::shared_ptr<Label> create(const Rect& frame = {});
    static std::shared_ptr<Label> create(const std::string& text, const Rect& frame = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const Font& font() const { return style_.font; }
    void setFont(const Font& font);
    const Color& textColor() const { return style_.color; }
    void setTextColor(const Color& color);
    // Parts of the text in colours of their own, over the text colour (a link in a sentence).
    // The visible text stays the whole text.
    const std::vector<ColorRun>& colorRuns() const { return style_.colorRuns; }
    void setColorRuns(std::vector<ColorRun> runs);
    TextAlignment textAlignment() const { return style_.alignment; }
    void setTextAlignment(TextAlignment alignment);
    // 0 lets the text take as many lines as it needs.
    int numberOfLines() const { return style_.numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return style_.lineBreak; }
    void setLineBreakMode(LineBreakMode mode);

    // Everything the painter needs to lay the text out.
    const TextStyle& textStyle() const { return style_; }

    std::string className() const override { return "UILabel"; }
    std::string visibleText() const override { return text_; }
    // The text's size, wrapped at `limit.width` when that is above 0.
    Size sizeThatFits(Size limit) const override;
    void draw(Canvas& canvas) override;

  protected:
    explicit Label(const Rect& frame);

  private:
    void changed();

    std::string text_;
    TextStyle style_;
};

}  // namespace ui
