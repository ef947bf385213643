/*
 * Shows one-button alerts, dismisses presented controllers up a parent chain, hides the image
 * views inside a web view's scroll views, measures the height that text needs in a label, and sets
 * button backgrounds. The showMsg overloads each fill in a default and forward to the next one,
 * ending in showMsg_withTitle_tag_delegate, which alone builds and shows the alert. On that path a
 * missing title becomes empty text, the tag defaults to 0 and the delegate defaults to an empty
 * weak pointer.
 */
#include <vector>

#include "common/CommonFunc.h"
#include "ui/AlertView.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

namespace common {

namespace {
// The one button title that every alert shown here carries.
constexpr const char* kButtonTitle = "OK";
}  // namespace

void CommonFunc::showMsg(const std::string& message) {
    showMsg_withTitle_delegate(message, std::nullopt, {});
}

void CommonFunc::showMsg_withTitle(const std::string& message,
                                   const std::optional<std::string>& title) {
    showMsg_withTitle_delegate(message, title, {});
}

void CommonFunc::showMsg_withTitle_delegate(const std::string& message,
                                            const std::optional<std::string>& title,
                                            std::weak_ptr<ui::AlertViewDelegate> delegate) {
    showMsg_withTitle_tag_delegate(message, title, 0, std::move(delegate));
}

void CommonFunc::showMsg_withTitle_tag_delegate(const std::string& message,
                                                const std::optional<std::string>& title, int tag,
                                                std::weak_ptr<ui::AlertViewDelegate> delegate) {
    auto alert =
        ui::AlertView::create(title.value_or(""), message, std::move(delegate), kButtonTitle);
    alert->setTag(tag);
    alert->show();
}

void CommonFunc::popModalsToRootFrom(ui::ViewController& controller) {
    std::vector<std::shared_ptr<ui::ViewController>> parents;
    // Collects the ancestors from the nearest parent out to the root; the controller itself is not
    // included.
    for (auto parent = controller.parent(); parent; parent = parent->parent()) {
        parents.push_back(parent);
    }
    // Walks the collected list in reverse, so the root-most parent is handled first, dismissing
    // each presented controller without animation.
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
        if ((*it)->presentedViewController()) {
            (*it)->dismissViewController(false);
        }
    }
}

void CommonFunc::removeBackgroundFromWebView(ui::View& webView) {
    for (const auto& child : webView.subviews()) {
        // Only direct ScrollView children are searched, and within them only direct ImageView
        // children are hidden; deeper image views stay visible.
        if (!dynamic_cast<ui::ScrollView*>(child.get())) {
            continue;
        }
        for (const auto& inner : child->subviews()) {
            if (dynamic_cast<ui::ImageView*>(inner.get())) {
                inner->setHidden(true);
            }
        }
    }
}

double CommonFunc::minimumHeightWithLabel_Text(const ui::Label& label, const std::string& text) {
    ui::TextStyle style = label.textStyle();
    // Works on a copy of the style, so the label is unchanged; a line count of 0 lifts the line
    // limit, so the height is that of the text wrapped at the label's current frame width.
    style.numberOfLines = 0;
    return ui::TextMeasurer::current().measure(text, style, label.frame().width()).height;
}

void CommonFunc::button_withScaledBackgroundImage_forState(ui::Button& button,
                                                           std::shared_ptr<const ui::Image> image,
                                                           ui::ControlState state) {
    button.setBackgroundImage(std::move(image), state);
}

void CommonFunc::destory() {}

}  // namespace common
