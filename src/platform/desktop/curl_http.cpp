/*
 * Runs each HTTP request on a thread of its own and follows redirects by hand, so that every
 * address is checked before it is contacted. CurlTransfer's thread calls Perform, which cleans the
 * address and calls PerformOnce for each hop; that sets up a new curl handle and drives it until
 * it ends or a stop is requested. The answer passes to the owner through `response`, which may be
 * touched only once `done` is true. Destroying a transfer stops it and waits for its thread.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <atomic>
#include <stop_token>
#include <thread>

#include "engine/string_tools.h"
#include "platform/links.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
// Five redirects are followed, so one request makes at most six hops.
constexpr int MOST_REDIRECTS = 5;
constexpr int LONGEST_SLEEP_MS = 1000;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Redirects = HttpRequest::Redirects;

/// An address as curl reads it.
struct Address {
    std::string url;
    std::string host;  ///< in lower case
};

// Takes over a string that curl allocated and frees it. Null becomes an empty text.
std::string TakeText(char* text) {
    const std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

/// Without any user or password in it. None when curl cannot read it, or it is not a web address.
std::optional<Address> ReadAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
        curl_url_set(parts.get(), part, nullptr, 0);
    }
    char *whole = nullptr, *host = nullptr;
    curl_url_get(parts.get(), CURLUPART_URL, &whole, 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    Address address{TakeText(whole), engine::ToLower(TakeText(host))};
    if (!IsWebLink(address.url) || address.host.empty()) return std::nullopt;
    return address;
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct Download {
    std::size_t limit;
    std::string bytes;
};

// Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR, which
// PerformOnce reports as too large an answer. The limit itself is allowed: with a limit of 10 and
// 8 bytes held, 2 more fit and 3 do not.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    auto& download = *static_cast<Download*>(target);
    if (download.bytes.size() + size > download.limit) return 0;
    download.bytes.append(data, size);
    return size;
}

HeaderList HeadersOf(const HttpRequest& request) {
    curl_slist* list = curl_slist_append(nullptr, "Expect:");  // spares large bodies a round trip
    for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, curl_slist_free_all};
}

// Curl copies the address but keeps bare pointers to the header list, the body and `download`, so
// all three must outlive the transfer. The timeout covers one hop and starts anew with the next.
void Configure(CURL* curl, const HttpRequest& request, curl_slist* headers, Download& download) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);  // each hop is checked here instead
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // abandoning must not wait for a name lookup
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // The explicit size lets the body hold zero bytes. Any method other than "POST" goes out as
    // curl's default, GET.
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }
}

/// Like `curl_easy_perform`, but a stop request wakes it at once.
CURLcode PerformUntilStopped(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
    // Runs on the thread that requests the stop, which is allowed because curl_multi_wakeup may be
    // called from any thread. A wakeup that comes before the poll makes the next poll return at
    // once, so a stop between the loop's check and its sleep is not missed. Declared after
    // `multi`, so it is gone before that is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
    int queued = 0;
    // There is no message when a stop ended the loop early, and that counts as aborted. The result
    // is copied out first, since the message does not survive removing the handle.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

/// One hop, with the address that a redirect names, if any.
std::pair<HttpResponse, std::string> PerformOnce(const HttpRequest& request, const std::stop_token& stop) {
    // This and the headers are declared before the handle, so they are destroyed after it.
    Download download{request.maxAnswerSize};
    const HeaderList headers = HeadersOf(request);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {HttpResponse::Failed(curl_easy_strerror(CURLE_FAILED_INIT)), ""};
    Configure(curl.get(), request, headers.get(), download);

    const CURLcode result = PerformUntilStopped(curl.get(), stop);
    if (result == CURLE_WRITE_ERROR) return {HttpResponse::Failed("The answer is too large"), ""};
    if (result != CURLE_OK) return {HttpResponse::Failed(curl_easy_strerror(result)), ""};
    long status = 0;
    const char* next = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Curl fills this in because it does not follow redirects itself, with a relative location
    // already made absolute. The text belongs to the handle and is copied into the returned pair
    // before the handle goes.
    curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &next);
    return {HttpResponse::Answered(int(status), std::move(download.bytes)), next ? next : ""};
}

HttpResponse Perform(HttpRequest request, const std::stop_token& stop) {
    for (const auto& [name, value] : request.headers) {
        if (!IsHeaderSafe(name + value)) return HttpResponse::Failed("A header holds a control character");
    }
    // Credentials in an address would go out as a login of their own, to whoever the address names.
    const auto start = ReadAddress(request.url);
    if (!start) return HttpResponse::Failed("Not a web address");
    request.url = start->url;
    if (request.redirects == Redirects::Refused) return PerformOnce(request, stop).first;

    for (int redirects = 0;; ++redirects) {
        auto [answer, next] = PerformOnce(request, stop);
        if (!IsRedirect(answer.status) || next.empty()) return answer;  // a status outside 2xx has failed it
        const auto address = ReadAddress(next);
        if (!address) return HttpResponse::Failed("A redirect leads away from the web");
        // Compared with the first address, not the previous hop, so a chain cannot drift from host
        // to host.
        if (request.redirects == Redirects::SameHost && address->host != start->host) {
            return HttpResponse::Failed("A redirect leads to another host");
        }
        if (redirects == MOST_REDIRECTS) return HttpResponse::Failed("Too many redirects");
        request.url = address->url;
        // Only 301 and 302 are left at or below 302 here. A POST answered with 302 goes on as a
        // GET without a body; one answered with 307 or 308 is sent again as it was.
        if (answer.status == 303 || (answer.status <= 302 && request.method == "POST")) {
            request.method = "GET";
            request.body.clear();
        }
    }
}

class CurlTransfer : public HttpTransfer {
public:
    explicit CurlTransfer(HttpRequest request)
        : worker([this, request = std::move(request)](const std::stop_token& stop) {
              response = Perform(request, stop);
              // Set after `response` is complete, so a thread that sees true also sees the whole
              // answer.
              done = true;
          }) {}

    bool IsDone() const override { return done; }
    // Moves the answer out, so it is to be called once, after IsDone gives true.
    HttpResponse TakeResponse() override { return std::move(response); }

private:
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread worker;  ///< last, so that it is stopped and joined before the rest goes
};

}  // namespace

// Returns without waiting for the network. The library is set up before the first worker starts,
// and just once even if calls overlap.
std::unique_ptr<HttpTransfer> CurlHttp::Start(HttpRequest request) {
    // On first use, since a game with no server set never needs the library.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(std::move(request));
}

}  // namespace platform
