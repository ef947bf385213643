#pragma once

#include <memory>
#include <string>

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace ui {

class TableView;

// The standard arrangements of a cell's image and labels.
enum class TableViewCellStyle {
    Default,   // image, then the text
    Value1,    // text at the left, detail at the right in grey
    Value2,    // text right-aligned in a narrow column, detail after it
    Subtitle,  // text with a smaller detail below it
};

enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };

enum class TableViewCellAccessoryType { None, DisclosureIndicator, Checkmark };

// One row of a table. Custom cells derive from it and put their views into contentView(); the
// standard labels and image view are inside it too. A table view reuses cells by their reuse
// identifier, calling prepareForReuse() before handing one out again.
class TableViewCell : public View {
  public:
    static std::shared_ptr<TableViewCell> create(
        TableViewCellStyle style = TableViewCellStyle::Default,
        const std::string& reuseIdentifier = {});

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
    // nullptr for the Default style, which has no detail.
    const std::shared_ptr<Label>& detailTextLabel() const { return detailTextLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style);
    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);

    bool isSelected() const { return selected_; }
    // Subclasses may follow the selection (the animation flag is passed on, nothing animates).
    virtual void setSelected(bool selected, bool animated);
    void setSelected(bool selected) { setSelected(selected, false); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // Called before the table hands the cell out again; the default clears the selection and
    // the highlight. Subclasses reset what they showed for the previous row.
    virtual void prepareForReuse();

    // The table the cell is on, while it is on one.
    std::shared_ptr<TableView> tableView() const;

    std::string className() const override { return "UITableViewCell"; }
    void draw(Canvas& canvas) override;

  protected:
    TableViewCell(TableViewCellStyle style, const std::string& reuseIdentifier);

    void layoutSubviews() override;
    void didMoveToSuperview() override;

  private:
    // The content view joins the cell once the cell has an owner to point back to, which a
    // constructor does not yet have.
    void attachContentView();
    void layoutStandardViews(const Rect& content);
    void layoutValue1Labels(double left, double right, double height);
    double accessoryWidth() const;
    void drawAccessory(Canvas& canvas) const;
    void drawSeparator(Canvas& canvas) const;

    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace ui
