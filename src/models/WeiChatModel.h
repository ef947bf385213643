#pragma once

#include "models/ModelFields.h"

namespace models {

#define WEI_CHAT_MODEL_FIELDS(F) \
    F(Text, appid)               \
    F(Text, noncestr)            \
    F(Text, package)             \
    F(Text, partnerid)           \
    F(Text, prepayid)            \
    F(Text, sign)                \
    F(Text, timestamp)

// The chat application's pay request as the service prepared it, read from the whole answer of
// "PersonalUser/GetUnifiedOrderResult". `appid` and `package` are carried but not used: the
// package sent is always "Sign=WXPay".
struct WeiChatModel {
    ONDREL_MODEL_FIELDS(WeiChatModel, WEI_CHAT_MODEL_FIELDS)
};

}  // namespace models
