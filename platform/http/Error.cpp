/*
 * Builds the descriptions that Error carries: one fixed text for each ErrorCode, and for HTTP
 * statuses a phrase looked up in a table of known codes, falling back to the status class.
 */
#include "http/Error.h"

#include <array>
#include <utility>

namespace http {

namespace {

std::string_view standardDescription(ErrorCode code) {
    switch (code) {
        case ErrorCode::CannotConnect:
            return "无法连接服务器。";
        case ErrorCode::CannotFindHost:
            return "找不到指定主机名的服务器。";
        case ErrorCode::TimedOut:
            return "请求超时。";
        case ErrorCode::ConnectionLost:
            return "网络连接已中断。";
        case ErrorCode::BadServerResponse:
            return "服务器返回了无效的响应。";
        case ErrorCode::BadStatus:
            return "请求失败。";
        case ErrorCode::UnacceptableContentType:
            return "请求失败：不能接受的内容类型。";
        case ErrorCode::BadUrl:
            return "不支持的网址";
        case ErrorCode::Cancelled:
            return "已取消";
        case ErrorCode::Other:
            break;
    }
    // Reached by Other and by any value outside the listed codes.
    return "发生未知错误。";
}

// Searched in order by statusPhrase, so for a status listed twice only the first phrase is used.
constexpr std::array<std::pair<int, std::string_view>, 38> statusPhrases{{
    {100, "继续"},           {101, "切换协议"},
    {200, "无错误"},         {201, "已创建"},
    {202, "已接受"},         {203, "非权威信息"},
    {204, "无内容"},         {205, "重置内容"},
    {206, "部分内容"},       {300, "多种选择"},
    {301, "永久移动"},       {302, "已找到"},
    {303, "参见其他"},       {304, "未修改"},
    {305, "需要代理"},       {307, "已重定向"},
    {400, "错误的请求"},     {401, "未授权"},
    {402, "需要付款"},       {403, "禁止访问"},
    {404, "未找到"},         {405, "不允许的方法"},
    {406, "不可接受"},       {407, "需要代理认证"},
    {408, "请求超时"},       {409, "冲突"},
    {410, "已不存在"},       {411, "需要长度"},
    {412, "前提条件失败"},   {413, "请求过大"},
    {414, "请求的网址过长"}, {415, "不支持的媒体类型"},
    {500, "服务器内部错误"}, {501, "未实现"},
    {502, "网关错误"},       {503, "服务不可用"},
    {504, "网关超时"},       {505, "不支持的版本"},
}};

}  // namespace

Error::Error(ErrorCode code) : Error(code, std::string(standardDescription(code))) {}

Error::Error(ErrorCode code, std::string description, std::optional<int> status)
    : code_(code), status_(status), description_(std::move(description)) {}

Error Error::badStatus(int status) {
    // A status missing from the table still gets a phrase: 418 gives "请求失败：客户端错误 (418)".
    std::string description =
        "请求失败：" + std::string(statusPhrase(status)) + " (" + std::to_string(status) + ")";
    return Error(ErrorCode::BadStatus, std::move(description), status);
}

// The status is kept on the error even though the description shows only the content type.
Error Error::unacceptableContentType(std::string_view contentType, int status) {
    return Error(ErrorCode::UnacceptableContentType,
                 "请求失败：不能接受的内容类型：" + std::string(contentType), status);
}

std::string_view Error::statusPhrase(int status) {
    for (const auto& [known, phrase] : statusPhrases) {
        if (known == status) {
            return phrase;
        }
    }
    // Integer division picks the class: 418/100 is 4. Every other quotient falls to the
    // server-error phrase, which covers 5xx but also 0 to 99, 600 and above, and negative
    // statuses.
    switch (status / 100) {
        case 1:
            return "信息";
        case 2:
            return "成功";
        case 3:
            return "已重定向";
        case 4:
            return "客户端错误";
    }
    return "服务器错误";
}

}  // namespace http
