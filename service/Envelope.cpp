/*
 * Builds the Code/Message object and places it either at the top level or under the key that the
 * form names.
 */
#include "service/Envelope.h"

namespace service {

namespace {

const char* wrapperKey(EnvelopeForm form) {
    switch (form) {
        case EnvelopeForm::OperateResult:
            return "operateResult";
        case EnvelopeForm::PersonalUser:
            return "PERSONALUSER";
        case EnvelopeForm::TopLevel:
            break;
    }
    // TopLevel, and any value outside the enum, gives no key, so wrap returns the bare result.
    return nullptr;
}

}  // namespace

nlohmann::json Envelope::result(int code, const std::string& message) {
    return {{"Code", code}, {"Message", message}};
}

nlohmann::json Envelope::wrap(EnvelopeForm form, int code, const std::string& message) {
    const char* key = wrapperKey(form);
    if (key == nullptr) {
        return result(code, message);
    }
    return {{key, result(code, message)}};
}

}  // namespace service
