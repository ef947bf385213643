/*
 * Keeps the form's city name and id and shows them on the navigation bar's right side.
 * `installButton` places a custom button and stores the tap action. `choose` later replaces that
 * button with a titled item that reuses the stored action, so `installButton` has to run first for
 * the new item to answer taps.
 */
#include "booking/ChosenCity.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "foundation/Text.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"

namespace booking {

ChosenCity::ChosenCity(std::string name, std::string id)
    : name_(std::move(name)), id_(std::move(id)) {}

bool ChosenCity::holds(const std::optional<std::string>& placeCity) const {
    return placeCity && *placeCity == name_;
}

std::shared_ptr<ui::Button> ChosenCity::installButton(ui::ViewController& form,
                                                      std::function<void()> tapped) {
    tapped_ = std::move(tapped);
    auto button = ui::Button::create(ui::ButtonType::Custom, {0, 0, 60, 30});
    button->setTitle(name_);
    button->setTitleColor(ui::Color::white());
    // The handler captures a copy of the stored action rather than `this`; when that action is
    // empty, a tap does nothing.
    button->onTap([tapped = tapped_](ui::Button&) {
        if (tapped) {
            tapped();
        }
    });
    form.navigationItem()->setRightBarButtonItem(ui::BarButtonItem::withCustomView(button));
    return button;
}

void ChosenCity::choose(ui::ViewController& form, const std::string& name,
                        const std::optional<double>& id) {
    name_ = name;
    // A numeric id from the chooser is turned into text through its JSON form. When the chooser
    // gives no id, `id_` becomes empty instead of keeping the previous city's id.
    id_ = id ? foundation::Text::describe(nlohmann::json(*id)) : std::string();
    form.navigationItem()->setRightBarButtonItem(ui::BarButtonItem::withTitle(name_, tapped_));
}

}  // namespace booking
