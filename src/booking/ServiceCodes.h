#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace booking {

// How one kind of order names its service type in the four places it travels. The service has
// always been sent a number in some places and a text in others, form by form and edition by
// edition, and it relies on exactly those kinds.
struct ServiceCodes {
    // "servicetype" of the level list: a number or a text.
    nlohmann::json levelList;
    // The service type of the estimate: a number in the enterprise forms.
    nlohmann::json estimate = 0;
    // The service type of the order: a text for codes 1 to 3, a number from 4 on.
    nlohmann::json order;
    // The service type handed on to the dispatch screen, always a text.
    std::string handedOn;

    static ServiceCodes onCall() { return {1, 1, "1", "1"}; }
    static ServiceCodes reservation() { return {"2", 2, "2", "2"}; }
    // The airport and station forms ask for one level list for both directions.
    static ServiceCodes airport(bool dropOff) { return direction("4", dropOff ? 5 : 4); }
    static ServiceCodes station(bool dropOff) { return direction("6", dropOff ? 7 : 6); }
    static ServiceCodes oneHour() { return {8, 8, 8, "8"}; }
    // The own fleet asks for no levels and no estimate, and hands no code to the reason step.
    static ServiceCodes ownFleet() { return {nullptr, 0, "3", ""}; }

    // The personal forms: the level list by number for 1, 2 and 8 and by direction's text for
    // the transfers; the estimate and the order a text for 1 and 2, a number from 4 on; the
    // dispatch screen hears the transfer's first code whichever the direction.
    static ServiceCodes personalOnCall() { return {1, "1", "1", "1"}; }
    static ServiceCodes personalReservation() { return {2, "2", "2", "2"}; }
    static ServiceCodes personalOneHour() { return oneHour(); }
    static ServiceCodes personalAirport(bool dropOff) { return personalDirection(4, dropOff); }
    static ServiceCodes personalStation(bool dropOff) { return personalDirection(6, dropOff); }

  private:
    static ServiceCodes direction(const char* levelList, int code) {
        return {levelList, code, code, std::to_string(code)};
    }
    static ServiceCodes personalDirection(int pickUpCode, bool dropOff) {
        int code = dropOff ? pickUpCode + 1 : pickUpCode;
        return {std::to_string(code), code, code, std::to_string(pickUpCode)};
    }
};

}  // namespace booking
