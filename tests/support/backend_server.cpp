/*
 * Runs a real HTTP server on the loopback address and lets the game's requests reach it through
 * libcurl, so that tests cover the whole way there and back. The constructor points the backend
 * settings at the server and registers the object as the game's Http. Start sends a request and
 * waits until it is done, while Handle, on a server thread, logs it and answers from a scripted
 * reply or from LocalBackend. Replies and log are shared between the threads under one mutex. Two
 * helpers build a small picture and a small video to serve.
 */
#include "support/backend_server.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

#include "engine/world.h"
#include "platform/desktop/curl_http.h"
#include "platform/local/local_backend.h"
#include "platform/settings.h"
#include "support/loopback.h"
#include "support/real_wait.h"

namespace support {
namespace {

// Each setting gets the one server's address with its own path in front, so a logged request shows
// which base it used. The two development bases share /dev and cannot be told apart.
constexpr std::pair<const char*, const char*> BASES[] = {
    {"backend_account_base", "/account"}, {"backend_game_base", "/game"}, {"backend_ads_base", "/ads"},
    {"backend_development_base", "/dev"}, {"legacy_base", "/legacy"},     {"legacy_development_base", "/dev"},
    {"server_time_base", "/time"},        {"campaign_base", "/campaign"}};

// The short limit lets a scripted hang time out quickly. The long one keeps a slow machine from
// ending an ordinary transfer.
constexpr double SHORT_TIMEOUT = 0.1, LONG_TIMEOUT = 120;

// Writes each number as four bytes, lowest first: 0x200001 becomes 01 00 20 00.
std::string LittleEndian(std::initializer_list<unsigned> numbers) {
    std::string bytes;
    for (const unsigned number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) bytes += char(number >> shift);
    }
    return bytes;
}

}  // namespace

// The mutex guards overrides, requests and isStopping, and also keeps two server threads from
// using the backend at once. Pointers to overrides hold only while it is locked, since Reply may
// move the list.
struct BackendServer::State {
    struct Override {
        std::string part;
        platform::HttpResponse answer;
        Headers headers;
    };

    const Override* FindOverride(const std::string& url) const {
        // Searches from the newest, so a later reply for the same part of a URL wins over an
        // earlier one.
        const auto found = std::find_if(overrides.rbegin(), overrides.rend(),
                                        [&](const Override& each) { return url.find(each.part) != url.npos; });
        return found == overrides.rend() ? nullptr : &*found;
    }

    const platform::HttpResponse* OverrideFor(const std::string& url) const {
        const Override* found = FindOverride(url);
        return found ? &found->answer : nullptr;
    }

    void Handle(const httplib::Request& incoming, httplib::Response& outgoing) {
        std::unique_lock lock(mutex);
        Request request{
            incoming.method, incoming.target, {incoming.headers.begin(), incoming.headers.end()}, incoming.body};
        // Logged before the URL is rewritten, so the log keeps the path with its role, such as
        // /game.
        requests.push_back(request);
        const platform::HttpResponse* scripted = OverrideFor(request.url);
        if (scripted && scripted->status == HANG) {
            // Waiting gives up the mutex, so other requests and Stop can go on meanwhile.
            if (!stopping.wait_for(lock, REAL_PATIENCE, [this] { return isStopping; })) {
                ADD_FAILURE() << "the hanging answer to " << request.url << " was never let go";
            }
            return;
        }

        // Creatives are served without a role in front. For the rest the first path segment is
        // cut: /game/a/b becomes the address followed by /a/b.
        const bool hasRole = !request.url.starts_with("/creatives/");
        request.url = address + request.url.substr(hasRole ? request.url.find('/', 1) : 0);
        const platform::HttpResponse answer = scripted ? *scripted : backend.Answer(request);
        outgoing.status = answer.status;
        outgoing.set_content(answer.body, "text/plain");
        if (scripted) {
            // Looked up by the incoming target, because request.url has been rewritten. The lock
            // is still held, so this finds the same reply as above.
            for (const auto& [name, value] : FindOverride(incoming.target)->headers) outgoing.set_header(name, value);
        }
    }

    platform::LocalBackend& backend = engine::Use<platform::LocalBackend>();
    httplib::Server server;
    std::string address;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::vector<Override> overrides;
    std::vector<Request> requests;
};

BackendServer::BackendServer() : state(std::make_unique<State>()) {
    // Keeps libcurl from sending loopback requests to a proxy named in the environment.
    setenv("no_proxy", "127.0.0.1,localhost", true);
    httplib::Server& server = state->server;
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) { state->Handle(in, out); };
    // One request per connection, so an idle connection does not hold on to a pool thread.
    server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // Several threads, so a hanging answer does not block the others. The server takes ownership
    // of the pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    // The port is bound before the thread starts, so the address is known here whatever the thread
    // has done.
    state->address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    try {
        WaitInRealTime([&server] { return server.is_running(); }, "the loopback server to listen");
    } catch (...) {
        // The destructor does not run when a constructor throws, and destroying a thread that is
        // still joinable would end the program.
        server.stop();
        state->thread.join();
        throw;
    }

    for (const auto& [setting, role] : BASES) platform::GetSettings().Set(setting, state->address + role);
    engine::World::Current().Provide<platform::Http>(*this);
}

BackendServer::~BackendServer() {
    Stop();
}

void BackendServer::Stop() {
    // Makes a second call, such as the destructor's after an explicit Stop, do nothing.
    if (!state->thread.joinable()) return;
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex and before the join, so that a hanging handler cannot miss it and
        // keep the join waiting.
        state->isStopping = true;
    }
    state->stopping.notify_all();
    state->server.stop();
    state->thread.join();
}

std::unique_ptr<platform::HttpTransfer> BackendServer::Start(platform::HttpRequest request) {
    if (request.url.find("/creatives/") == request.url.npos) {
        // The game has to ask for five seconds itself, since its limit is replaced below and would
        // not show otherwise.
        EXPECT_EQ(request.timeoutSeconds, 5) << request.url;
    }
    std::unique_lock lock(state->mutex);
    const platform::HttpResponse* scripted = state->OverrideFor(request.url);
    request.timeoutSeconds = scripted && scripted->status == HANG ? SHORT_TIMEOUT : LONG_TIMEOUT;
    // Handle needs this mutex to answer, so holding it through the transfer would stall the
    // request.
    lock.unlock();
    auto transfer = platform::CurlHttp().Start(std::move(request));
    WaitInRealTime([&] { return transfer->IsDone(); }, "libcurl to end a transfer that has a limit of its own",
                   std::chrono::seconds(int(LONG_TIMEOUT)) + REAL_PATIENCE);
    lock.lock();  // orders the server's use of the stand-in before whatever the game does next
    return transfer;
}

std::string BackendServer::Address() const {
    return state->address;
}

// The part is sought in the full URL by Start but only in the target by Handle, so it should come
// from the path. A reply stays in force until ReplyNormally; the status HANG gives no answer at
// all.
void BackendServer::Reply(std::string part, int status, std::string body, Headers headers) {
    const std::lock_guard lock(state->mutex);
    state->overrides.push_back({std::move(part), {status, std::move(body)}, std::move(headers)});
}

void BackendServer::ReplyNormally() {
    const std::lock_guard lock(state->mutex);
    state->overrides.clear();
}

// Hands over the log and leaves it empty, so each call returns only what came since the last.
std::vector<BackendServer::Request> BackendServer::Take() {
    const std::lock_guard lock(state->mutex);
    return std::exchange(state->requests, {});
}

std::vector<std::string> BackendServer::TakeLines() {
    std::vector<std::string> lines;
    for (const Request& request : Take()) {
        // Gives "GET /path", or "POST /path body" with the second space only if there is a body.
        lines.push_back(request.method + ' ' + request.url + (request.body.empty() ? "" : " ") + request.body);
    }
    return lines;
}

std::string SolidPicture(int width, int height, unsigned rgb) {
    constexpr unsigned HEADER_SIZE = 54, INFO_SIZE = 40, ONE_PLANE_OF_32_BITS = 0x200001;
    const unsigned size = width * height * 4;
    // A BMP header: "BM" and 13 numbers of four bytes make the 54 bytes. Planes and depth are two
    // 16-bit fields written as one number. Rows of 32-bit pixels need no padding.
    std::string file = "BM" + LittleEndian({HEADER_SIZE + size, 0, HEADER_SIZE, INFO_SIZE, unsigned(width),
                                            unsigned(height), ONE_PLANE_OF_32_BITS, 0, size, 0, 0, 0, 0});
    // With the lowest byte first, 0xRRGGBB is stored as blue, green, red and then a full alpha.
    for (int i = 0; i < width * height; ++i) file += LittleEndian({0xff000000 | rgb});
    return file;
}

std::string BrighteningVideo(int frames) {
    constexpr int PIXELS = 16 * 16;
    std::string file = "YUV4MPEG2 W16 H16 F1:1 Ip A1:1 C444\n";
    for (int i = 0; i < frames; ++i) {
        // A frame is 256 bytes of brightness and two colour planes of 128, which is grey.
        // Brightness runs 40, 80 and so on to 240 in the sixth frame; a seventh would be 280,
        // which no longer fits a byte.
        file += "FRAME\n" + std::string(PIXELS, char(40 + 40 * i)) + std::string(2 * PIXELS, char(128));
    }
    return file;
}

}  // namespace support
