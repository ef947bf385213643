#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"
#include "ui/ViewController.h"

namespace booking {

// The city an order form books in when the person may choose it on the form: at first the
// user's own (`CT_NAME`, `CT_ID`), later the one the city chooser handed back. The form's
// places must lie in it. The bar's right button shows its name and opens the edition's city
// chooser, which the form gives; once a city was chosen the button becomes a plain item with
// the new name and the same action.
//
//   city_ = ChosenCity(user.cityName, user.cityId);
//   city_.installButton(*this, [this] { openCityChooser(); });
//   city_.choose(*this, "北京市", 2.0);      // the chooser's answer
//   if (!city_.holds(placeCity)) { /* "请选择同一城市的地址" */ }
class ChosenCity {
  public:
    ChosenCity() = default;
    ChosenCity(std::string name, std::string id);

    // `cityAddressName`: the city's name.
    const std::string& name() const { return name_; }
    // `chooiceCityID`: the city's id as the requests send it.
    const std::string& id() const { return id_; }
    // Whether a place's city is this one, compared as texts.
    bool holds(const std::optional<std::string>& placeCity) const;

    // Puts the 60 x 30 button with the city's name on the right of the bar; answers it.
    std::shared_ptr<ui::Button> installButton(ui::ViewController& form,
                                              std::function<void()> tapped);
    // Takes the chooser's city and names it on the bar. An id the chooser left out is empty.
    void choose(ui::ViewController& form, const std::string& name, const std::optional<double>& id);

  private:
    std::string name_;
    std::string id_;
    std::function<void()> tapped_;
};

}  // namespace booking
