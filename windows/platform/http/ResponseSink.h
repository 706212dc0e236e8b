#pragma once
// Where a reply's body goes as it arrives: the request's file for a 2xx reply when it names one
// (appended for a 206, replaced otherwise), the response's `body` for everything else, counted
// against the request's cap as it arrives.
#include "platform/HttpClient.h"
#include "platform/LocalFile.h"

namespace platform {

class ResponseSink {
  public:
    ResponseSink(const HttpRequest& request, HttpResponse& response)
        : fileName_(request.responseFile), cap_(request.maxBodyBytes), response_(response) {}
    ~ResponseSink();
    ResponseSink(const ResponseSink&) = delete;
    ResponseSink& operator=(const ResponseSink&) = delete;

    // False when the file cannot be opened or written, or the body passes the cap; the
    // response then holds the failure.
    bool write(int status, const char* data, size_t size);
    // Opens the file even for an empty body, so that a 200 with no bytes empties it. False (with
    // the failure in the response) when the file cannot be written.
    bool finish(int status);

  private:
    bool toFile(int status) const;
    bool open(int status);
    bool fail(const std::string& errorText);

    std::string fileName_;
    size_t cap_;
    HttpResponse& response_;
    std::FILE* file_ = nullptr;
};

} // namespace platform
