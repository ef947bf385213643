#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "http/CurlHandlePool.h"
#include "http/Transport.h"

namespace http {

// One request carried by a libcurl easy handle: it configures the handle from the request,
// collects the answer's body while it arrives, and turns the handle's final state into a Result.
// Once started it belongs to the main thread, where the transport drives curl.
class CurlTransfer {
  public:
    // `handle` is a fresh or reset easy handle (see CurlHandlePool); a null one fails the
    // transfer before it starts.
    CurlTransfer(RequestId id, Request request, Transport::Completion completion,
                 Transport::Progress progress, CurlEasyHandle handle);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    RequestId id() const { return id_; }
    CURL* handle() const { return easy_.get(); }
    // Whether the handle took every option; a transfer that did not is failed without starting.
    bool isConfigured() const { return configured_ == CURLE_OK; }

    // The outcome once curl reports the transfer done with `code`; the body is moved out.
    Result result(CURLcode code);
    // The outcome of a transfer that could not start.
    Result configurationFailure() { return result(configured_); }
    // Whether the transfer, ended with `code`, is to be sent once more: its request only reads,
    // and the connection it was first sent on, kept from an earlier request, died before a byte
    // of an answer came.
    bool shouldResend(CURLcode code) const;
    // Sets the handle to send the request once more, on a new connection; the transfer is then
    // started again.
    CURLcode prepareResend();
    // Hands the result to whoever sent the request. Called once.
    void complete(Result result);

    // Hands the easy handle over for another request, once no multi handle holds it; the
    // transfer is done with it.
    CurlEasyHandle releaseHandle() { return std::move(easy_); }

    // The transfer that owns an easy handle, through the handle's private pointer.
    static CurlTransfer* from(CURL* handle);

  private:
    struct ListDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    CURLcode configure();
    CURLcode configureMethod();
    CURLcode configureHeaders();
    bool appendHeaderLine(const std::string& line);
    Response response();
    Error error(CURLcode code) const;
    CURLcode configureProgress();
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* self);
    static int reportProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                              curl_off_t uploadTotal, curl_off_t uploaded);

    RequestId id_;
    Request request_;
    Transport::Completion completion_;
    Transport::Progress progress_;
    // The last values reported, so that curl's frequent calls report only changes.
    curl_off_t reportedReceived_ = -1;
    curl_off_t reportedExpected_ = -1;
    CurlEasyHandle easy_;
    std::unique_ptr<curl_slist, ListDeleter> headerList_;
    std::string body_;
    CURLcode configured_ = CURLE_OK;
    bool resent_ = false;
};

}  // namespace http
