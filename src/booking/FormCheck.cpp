/*
 * Walks the checks in list order and returns the first whose test reports failure; a check with no
 * test never fails.
 */
#include "booking/FormCheck.h"

namespace booking {

const FormCheck* FormCheck::firstFailing(const std::vector<FormCheck>& checks) {
    for (const auto& check : checks) {
        if (check.fails && check.fails()) {
            return &check;
        }
    }
    return nullptr;
}

}  // namespace booking
