#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "service/Envelope.h"
#include "service/RefusedPaths.h"
#include "service/RequestLog.h"
#include "service/RequestParams.h"

namespace service {

// Routes the API port's requests. Paths are matched without regard to case, as the service does
// (one screen of the app writes "personalOrder/..." with a lower-case first letter). Every request
// from the app is written to the request log; handlers run one at a time under the state mutex;
// answers are JSON of type "application/json". A handler's Refusal becomes the envelope of its
// path's form; a path that does not exist, a wrong method or an oversized body get an envelope
// with an HTTP error status, and nothing a client sends can crash the service. A path may be
// refused a number of times first, each time with HTTP 503 and its envelope, as a service that
// is briefly away answers.
class ApiRouter {
  public:
    using Handler = std::function<nlohmann::json(const RequestParams&)>;
    // The bytes of the file at a path relative to the API base, or nothing.
    using FileLookup = std::function<std::optional<std::string>(const std::string& path)>;

    // Bounds every request body; an avatar upload is the largest thing the app sends.
    static constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;

    ApiRouter(httplib::Server& server, RequestLog& log, std::mutex& stateMutex);
    ApiRouter(const ApiRouter&) = delete;
    ApiRouter& operator=(const ApiRouter&) = delete;

    // A path read with GET (parameters in the query), written without a leading "/".
    void get(const std::string& path, EnvelopeForm form, Handler handler);
    // A path sent with POST (parameters in a form-encoded body).
    void post(const std::string& path, EnvelopeForm form, Handler handler);
    // A GET path whose answer first waits `delay` without holding the state mutex, as a real
    // service takes its time to answer it; requests sent meanwhile are answered at once.
    void getAfterDelay(const std::string& path, EnvelopeForm form, std::chrono::milliseconds delay,
                       Handler handler);
    // Ends every delay at once, now and later, so that stopping the service never waits for one.
    void releaseDelays();
    // The next `times` requests of the app's `path` are refused with HTTP 503.
    void refuse(const std::string& path, int times) { refused_.refuse(path, times); }
    // A test hook such as "/_log": matched exactly, never written to the request log.
    void hook(const std::string& method, const std::string& path, Handler handler);
    // A path of the stand-in payment platform such as "/_pay/chat/pay": matched exactly, written
    // to the request log as server "pay", and answered as its handler answers.
    void platform(const std::string& method, const std::string& path, Handler handler);
    // Files served with GET under a folder such as "UploadFile/HeadImg/".
    void files(const std::string& folder, const std::string& contentType, FileLookup lookup);

    static void sendJson(httplib::Response& response, int status, const nlohmann::json& body);

  private:
    struct Route {
        std::string method;
        EnvelopeForm form;
        Handler handler;
        std::chrono::milliseconds delay{0};
    };
    struct FileRoute {
        std::string folder;
        std::string contentType;
        FileLookup lookup;
    };

    void add(const std::string& path, Route route);
    void waitFor(std::chrono::milliseconds delay);
    void receive(const std::string& method, const httplib::Request& request,
                 const std::string& body, httplib::Response& response);
    void answerHook(const std::string& method, const httplib::Request& request,
                    const RequestParams& params, httplib::Response& response);
    bool answerFile(const std::string& path, httplib::Response& response);
    void answerRoute(const std::string& method, const std::string& path,
                     const RequestParams& params, httplib::Response& response);
    void run(const Handler& handler, EnvelopeForm form, const RequestParams& params,
             httplib::Response& response);

    // Reads the whole body into `body`; answers 0, or the HTTP status of an oversized or broken
    // body.
    static int readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                        std::string& body);

    RequestLog& log_;
    std::mutex& stateMutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, Handler> hooks_;
    std::map<std::string, Handler> platformPaths_;
    std::vector<FileRoute> files_;
    RefusedPaths refused_;
    std::mutex delayMutex_;
    std::condition_variable delaysReleased_;
    bool released_ = false;
};

}  // namespace service
