#include <fcntl.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <span>
#include <thread>

#include "app/build_info.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/file_descriptor.h"
#include "platform/links.h"
#include "platform/local/journal.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_protected_storage.h"
#include "platform/media.h"
#include "support/fixtures.h"
#include "support/loopback.h"
#include "support/real_wait.h"

namespace {

using namespace platform;
using namespace testing;
using Online = support::EngineTest;

HttpResponse Perform(HttpRequest request) {
    const auto limit = std::chrono::seconds(int(request.timeoutSeconds)) + support::REAL_PATIENCE;
    const auto transfer = CurlHttp().Start(std::move(request));
    support::WaitInRealTime([&] { return transfer->IsDone(); }, "the transfer to end", limit);
    return transfer->TakeResponse();
}

TEST(CurlHttp, RefusesASelfSignedServerAndAnythingButTheWeb) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    setenv("no_proxy", "127.0.0.1", true);
    httplib::SSLServer server(certificate.get(), key.get());
    const std::string address = fmt::format("https://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    // Stopped before the listener is joined, also when a transfer fails the test.
    const struct Stopper {
        httplib::SSLServer& server;
        ~Stopper() { server.stop(); }
    } stopper{server};
    EXPECT_THAT(Perform({.url = address, .timeoutSeconds = 60}).error, HasSubstr("certificate"));
    EXPECT_THAT(Perform({.url = address, .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("control character"));
    EXPECT_EQ(Perform({.url = "file:///etc/hostname"}).error, "Not a web address");
}

TEST(CurlHttp, ARedirectThatIsNotFollowedFailsAndNoRequestCarriesCredentials) {
    setenv("no_proxy", "127.0.0.1", true);
    httplib::Server server;
    std::mutex mutex;
    std::vector<std::string> authorizations;
    server.Get(".*", [&](const httplib::Request& in, httplib::Response& out) {
        {
            const std::lock_guard lock(mutex);
            authorizations.push_back(in.get_header_value("Authorization"));
        }
        out.set_content(R"({"accessToken":"X"})", "application/json");
        if (in.path == "/moved") out.status = 302, out.set_header("Location", "/there");
        if (in.path == "/nowhere") out.status = 307;
        if (in.path == "/unchanged") out.status = 304;
    });
    const std::string address = fmt::format("http://user:secret@127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    using enum HttpRequest::Redirects;
    const std::tuple<std::string, HttpRequest::Redirects, std::string> cases[] = {
        {"/moved", Refused, "HTTP 302 Redirect Not Followed"},
        {"/nowhere", Anywhere, "HTTP 307 Redirect Not Followed"},
        {"/unchanged", Refused, "HTTP 304 Redirect Not Followed"},
        {"/moved", SameHost, ""},
        {"/there", Refused, ""},
    };
    for (const auto& [path, redirects, error] : cases) {
        const HttpResponse answer = Perform({.url = address + path, .redirects = redirects});
        EXPECT_EQ(answer.error, error) << path;
        if (error.empty()) {
            EXPECT_EQ(answer.body, R"({"accessToken":"X"})") << path;
        }
    }
    server.stop();
    EXPECT_THAT(authorizations, SizeIs(6));
    EXPECT_THAT(authorizations, Each(IsEmpty()));
}

TEST_F(Online, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link :
         {"HTTPS://example.com/a", "market://details?id=a", "", "https://", "http:///etc", "mailto:a@b.c", "/bin/sh",
          "file:///bin/sh", " https://example.com", "https://a\nb", "javascript:1"}) {
        OpenPromotedLink(link);
    }
    EXPECT_THAT(driver.device.openedUrls, ElementsAre("HTTPS://example.com/a", "market://details?id=a"));
}

TEST_F(Online, ProtectedStorageStartsEmptyWhenEitherFileIsTamperedWith) {
    for (const char* file : {LocalProtectedStorage::DATA_FILE, LocalProtectedStorage::KEY_FILE}) {
        LocalProtectedStorage().Set("token", "secret");
        EXPECT_EQ(LocalProtectedStorage().Get("token"), "secret");
        std::string bytes = driver.Files().Read(file).value();
        bytes.back() ^= 1;
        driver.Files().Write(file, bytes);
        EXPECT_EQ(LocalProtectedStorage().Get("token"), "");
    }
}

TEST_F(Online, AJournalKeepsItsNewestEntriesWithinItsCap) {
    Journal journal("local/test.jsonl");
    const std::string filler(Journal::MAX_SIZE / 10, 'x');
    for (int i = 0; i < 50; ++i) journal.Add(std::to_string(i), filler);
    EXPECT_THAT(journal.Entries(), SizeIs(AllOf(Ge(10), Le(20))));
    EXPECT_EQ(journal.Entries().back().event, "49");

    // One that has just reached its cap is full, and the next line starts the next file.
    const std::string full = std::string(Journal::MAX_SIZE - 1, 'x') + '\n';
    ASSERT_TRUE(driver.Files().Write("local/full.jsonl", full));
    Journal("local/full.jsonl").Add("next", 1);
    EXPECT_EQ(driver.Files().Read("local/full.jsonl.old"), full);
    EXPECT_THAT(Journal("local/full.jsonl").Entries(), ElementsAre(Field(&Journal::Entry::event, "next")));
    EXPECT_LT(driver.Files().Read("local/full.jsonl").value().size(), 100U);
}

TEST_F(Online, AJournalLeavesAnythingButAFileAloneWithoutWaiting) {
    namespace fs = std::filesystem;
    const fs::path folder = driver.Files().Root() / "local";
    fs::create_directories(folder / "folder.jsonl");
    fs::create_symlink(folder / "elsewhere", folder / "link.jsonl");
    ASSERT_EQ(mkfifo((folder / "pipe.jsonl").c_str(), S_IRUSR | S_IWUSR), 0);
    {
        // A reader at the other end would take the lines, where none would hold the game in open() for ever.
        const FileDescriptor reader(open((folder / "pipe.jsonl").c_str(), O_RDONLY | O_NONBLOCK));
        for (const char* name : {"folder.jsonl", "link.jsonl", "pipe.jsonl"}) {
            Journal journal(std::string("local/") + name);
            journal.Add("event", 1);
            EXPECT_THAT(journal.Entries(), IsEmpty()) << name;
        }
        char byte;
        ASSERT_LE(read(*reader, &byte, 1), 0) << "a line went down the pipe";
    }
    Journal("local/pipe.jsonl").Add("event", 2);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    EXPECT_TRUE(driver.HasLogged("\"local/pipe.jsonl\" is not kept: it is a pipe"));
}

TEST_F(Online, AnOfflineDeviceContactsNoHost) {
    struct Network : Http {
        int requests = 0;

        std::unique_ptr<HttpTransfer> Start(HttpRequest) override {
            ++requests;
            return nullptr;
        }
    } network;
    LocalBackend backend;
    RoutingHttp http(backend, network);
    for (const char* state : {"online", "offline"}) {
        Play(state);
        http.Start({.url = "https://example.com/"});
    }
    EXPECT_EQ(network.requests, 1);
}

/// A letter for the strongest colour of each frame, which is due a quarter of a second after the one before.
std::string ColoursOf(const std::string& video) {
    std::string colours;
    const auto decoder = MediaDecoder::Open(video);
    while (const auto frame = decoder ? decoder->NextFrame() : std::nullopt) {
        const auto lastPixel = std::span(frame->bitmap->pixels).last(4).first(3);
        EXPECT_NEAR(frame->seconds, double(colours.size()) / 4, 0.05);
        colours += "rgb"[std::ranges::max_element(lastPixel) - lastPixel.begin()];
    }
    return colours;
}

// Both hold a sound track as well. The MP4 has reordered frames, and its index at the end.
TEST(Media, DecodesCompressedVideosAndSurvivesTheirDamage) {
    for (const char* name : {"colours.mp4", "colours.webm"}) {
        const std::string video = playtest::ReadScript(app::SourceFolder() / "tests/fixtures/videos" / name);
        EXPECT_EQ(ColoursOf(video), "rrrrggggbbbb") << name;

        for (std::size_t at = 0; at < video.size(); at += 37) {
            EXPECT_THAT("rrrrggggbbbb", StartsWith(ColoursOf(video.substr(0, at)))) << name << " cut at " << at;
            std::string damaged = video;
            damaged[at] ^= '\xff';
            const auto decoder = MediaDecoder::Open(damaged);
            for (int frames = 0; decoder && decoder->NextFrame(); ++frames) ASSERT_LT(frames, 100);
        }
    }
}

TEST(Media, DecodesAPictureAndSurvivesBadBytes) {
    const std::string png = playtest::ReadScript(app::SourceFolder() / "examples/pexa_sample/poster.png");
    ASSERT_TRUE(DecodeImage(png));
    EXPECT_EQ(DecodeImage(png)->width, 480);

    const std::string enormous = "YUV4MPEG2 W16000 H16000 F1:1 C444\nFRAME\nabc";
    const std::string playlist = "ffconcat version 1.0\nfile /etc/hostname\n";
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40), enormous, playlist}) {
        EXPECT_FALSE(DecodeImage(bytes)) << bytes;
    }
}

}  // namespace
