#include "orders/TripListController.h"

#include "ui/NavigationController.h"

namespace orders {

void TripListController::back() {
    if (!pushType) {
        returnHome();
    } else if (auto navigation = navigationController()) {
        navigation->popToRoot(true);
    }
}

}  // namespace orders
