#include "platform/local/local_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "engine/world.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::json::Json;

constexpr const char* CONTENT_FILE = "stand_ins/backend.json";
constexpr const char* STATE_FILE = "local/backend.json";
constexpr const char* HIDDEN = "***";
// The "code" in a gift code answer that grants nothing; a granted one has 0.
constexpr int REFUSED = 1;

Json ParseOr(std::string_view text, Json fallback) {
    return engine::json::Parse<Json>(text).value_or(std::move(fallback));
}

// Anything but an object, malformed text included, becomes an empty object, because the JSON
// library's update throws on other types.
Json ObjectFrom(std::string_view text) {
    Json parsed = ParseOr(text, {});
    return parsed.is_object() ? parsed : Json::object();
}

/// A use that could not be written down, and so is not granted.
struct NotRecorded : std::exception {};

/// What the one player of this backend has done.
struct PlayerState {
    std::vector<std::string> used;                  ///< codes redeemed, mails read and rewards claimed, as "kind:id"
    std::map<std::string, std::string> properties;  ///< JSON by name

    void Describe(engine::json::Fields& field) { field("used", used)("properties", properties); }
};

// Gives the answer that the setting asks for in place of a real one: "503" gives an empty answer
// with status 503. No value means that the request is handled as usual. "silent" is dealt with
// earlier, in RoutingHttp::Start.
std::optional<HttpResponse> ScriptedFault(const std::string& mode) {
    if (mode == "down") return HttpResponse::Failed("Couldn't connect to server");
    if (mode == "empty") return HttpResponse::Answered(HttpResponse::OK);
    if (mode == "malformed") return HttpResponse::Answered(HttpResponse::OK, "<html>");
    if (const auto status = engine::ParseInt(mode)) return HttpResponse::Answered(*status);
    return std::nullopt;
}

/// Becomes done after some real time.
class LocalTransfer : public HttpTransfer {
public:
    explicit LocalTransfer(HttpResponse response, double seconds = 0)
        : response(std::move(response)), due(engine::Time().real + seconds) {}

    bool IsDone() const override { return engine::Time().real >= due; }
    // Moves the response out, so it can be taken once.
    HttpResponse TakeResponse() override { return std::move(response); }

private:
    HttpResponse response;
    double due;
};

/// What the player has used is kept as a server would keep it: a damaged record is set aside, not written over.
PlayerState LoadPlayerState() {
    const auto text = GetFiles().Read(STATE_FILE);
    // No file is the ordinary start of a new player and brings no warning.
    if (!text) return {};
    std::string error;
    if (auto state = engine::json::Parse<PlayerState>(*text, &error)) return *state;
    engine::log::Warning("The stand-in backend's record \"{}\" is damaged, and starts afresh: {}", STATE_FILE, error);
    // Has to happen before the next save, which writes to the same path and would replace the
    // damaged text.
    SetAside(GetFiles(), STATE_FILE);
    return {};
}

/// Whether the record on the disk holds the mark.
bool IsOnRecord(const std::string& mark) {
    // Reads the file rather than the state in memory, because Use asks this when a write has
    // failed and the two may differ. A missing or unreadable record counts as not holding the
    // mark.
    const auto text = GetFiles().Read(STATE_FILE);
    const auto state = text ? engine::json::Parse<PlayerState>(*text) : std::nullopt;
    return state && std::ranges::count(state->used, mark) > 0;
}

}  // namespace

// Content and player state live as long as the backend. SetContent changes the content in memory
// alone, while the player's part is written back by Save and Use.
struct LocalBackend::Records {
    Json content = ObjectFrom(engine::GetAssets().Read(CONTENT_FILE).value_or(""));
    PlayerState player = LoadPlayerState();
};

/// One request, taken apart, and the handlers of every endpoint.
class LocalBackend::Exchange {
public:
    Exchange(LocalBackend& backend, const HttpRequest& request);

    HttpResponse Answer();

private:
    // LOGIN routes demand the current token in the Authorization header and answer 401 without it;
    // PUBLIC ones do not look at it.
    enum Access { PUBLIC, LOGIN };
    struct Route {
        std::string_view method;
        std::string_view path;  ///< one that ends in "/" takes one more segment, its argument
        Access access;
        std::string (Exchange::*handler)();
    };
    static const Route ROUTES[];

    // Has a side effect: a match on a path that ends in "/" stores the last segment in argument,
    // where the handler finds it.
    bool Matches(const Route& route);
    void Record() const;
    std::string Token() const;
    Json Content(const std::string& key, Json fallback = Json::array()) const;
    bool IsUsed(const std::string& mark) const { return std::ranges::count(player.used, mark) > 0; }
    /// False when it was used before. Like a real server, it grants nothing that it could not record: when the record
    /// cannot be written, the mark is taken back, in the file too, and `NotRecorded` thrown.
    bool Use(const std::string& mark);
    // Written behind, for callers that need no result. Use writes directly instead, since its
    // answer hangs on whether the write succeeded.
    void Save() const { GetFiles().WriteBehind(STATE_FILE, engine::json::Write(player)); }
    // Not const, because looking up a missing name adds it to the query with an empty value. The
    // journal entry has been made by then, so it shows just what was sent.
    bool IsTimeline() { return query["rankingType"] == "1"; }
    Json FinishedEvents() { return Content(IsTimeline() ? "finishedTimelineEvents" : "finishedProgressEvents"); }
    std::string Redeem(const std::string& code);

    std::string Accept() { return "1"; }
    std::string Login();
    std::string Batch();
    std::string Ticks() { return std::to_string(UtcNow().ticks); }
    std::string TimeFunction();
    std::string SetProperties();
    std::string GetProperties();
    std::string InviteCount() { return Content("inviteCount", 0).dump(); }
    std::string GiftCode() { return Redeem(argument); }
    std::string LegacyGiftCode() { return Redeem(body.value("code", "")); }
    std::string MailCount() { return std::to_string(Content("mails").size()); }
    std::string Mails();
    std::string ReadMail();
    std::string Events();
    std::string Leaderboard();
    std::string Claim();
    std::string Finishes();
    std::string HouseCampaign() { return Content("houseCampaign", Json::object()).dump(); }
    std::string Campaigns() { return Json{{"code", 0}, {"result", Content("campaigns")}}.dump(); }

    LocalBackend& backend;
    const HttpRequest& request;
    // Refers to the backend's shared records, so a change made here is there for the next request.
    PlayerState& player;
    std::string base, path, argument;
    std::map<std::string, std::string> query;
    // Null when the request has no body or one that is not JSON.
    Json body;
};

// Searched from the top, and the first match answers. Method and path both count:
// "/api/giftcode/check/" with GET takes the code as its argument, while "/api/giftcode/check" with
// POST takes it from the body.
const LocalBackend::Exchange::Route LocalBackend::Exchange::ROUTES[] = {
    {"POST", "/api/auth/login", PUBLIC, &Exchange::Login},
    {"POST", "/api/auth/sdk/login", PUBLIC, &Exchange::Login},
    {"POST", "/api/analytic/log/eventbatch", LOGIN, &Exchange::Batch},
    {"POST", "/api/analytic/log/event/batch", LOGIN, &Exchange::Batch},
    {"GET", "/api/time/utctime", PUBLIC, &Exchange::Ticks},
    {"POST", "/api/user/set", LOGIN, &Exchange::SetProperties},
    {"GET", "/api/user/properties", LOGIN, &Exchange::GetProperties},
    {"GET", "/api/user/inviteCount", LOGIN, &Exchange::InviteCount},
    {"GET", "/api/giftcode/check/", LOGIN, &Exchange::GiftCode},
    {"GET", "/api/mail/count/all", LOGIN, &Exchange::MailCount},
    {"GET", "/api/mail/all", LOGIN, &Exchange::Mails},
    {"GET", "/api/mail/read/", LOGIN, &Exchange::ReadMail},
    {"GET", "/api/mail/activated/", LOGIN, &Exchange::Accept},
    {"GET", "/api/sdk/ranking/events", LOGIN, &Exchange::Events},
    {"POST", "/api/sdk/ranking/updatescore", LOGIN, &Exchange::Accept},
    {"POST", "/api/sdk/ranking/leaderboard/", LOGIN, &Exchange::Leaderboard},
    {"GET", "/api/sdk/ranking/claim/", LOGIN, &Exchange::Claim},
    {"GET", "/api/sdk/ranking/finishes", LOGIN, &Exchange::Finishes},
    {"GET", "/api/ads", LOGIN, &Exchange::HouseCampaign},
    {"POST", "/api/ads/action", LOGIN, &Exchange::Accept},
    {"POST", "/api/user/event", LOGIN, &Exchange::Accept},
    {"POST", "/api/giftcode/check", PUBLIC, &Exchange::LegacyGiftCode},
    {"GET", "/getUTCTime", PUBLIC, &Exchange::TimeFunction},
    {"GET", "/api/camp/get", PUBLIC, &Exchange::Campaigns},
    {"POST", "/api/camp/update", PUBLIC, &Exchange::Accept},
};

LocalBackend::Exchange::Exchange(LocalBackend& backend, const HttpRequest& request)
    : backend(backend), request(request), player(backend.GetRecords().player), body(ParseOr(request.body, {})) {
    const std::string& url = request.url;
    const std::size_t pathStart = std::min(url.find('/', url.find("//") + 2), url.size());
    const std::size_t pathEnd = std::min(url.find('?', pathStart), url.size());
    base = url.substr(0, pathStart);
    path = url.substr(pathStart, pathEnd - pathStart);
    // Without a "?" there is no query, and taking the text from one past the end would throw.
    if (pathEnd == url.size()) return;
    for (const std::string& pair : engine::Split(url.substr(pathEnd + 1), '&')) {
        const std::size_t equals = pair.find('=');
        // Only the value is decoded. A pair without "=" is dropped, and of two with the same name
        // the later one counts.
        if (equals != pair.npos) query[pair.substr(0, equals)] = PercentDecode(pair.substr(equals + 1));
    }
}

HttpResponse LocalBackend::Exchange::Answer() {
    // Comes first, so that requests which a scripted fault or a missing login turns away are in
    // the journal too.
    Record();
    if (const auto fault = ScriptedFault(GetSettings().Text("stand_in_backend"))) return *fault;
    // Creatives need no login. The match must be tested first, as it sets the argument that the
    // lookup uses; an unknown name falls through to the table and ends as 404.
    if (Matches({"GET", "/creatives/"}) && backend.creatives.contains(argument)) {
        return HttpResponse::Answered(HttpResponse::OK, backend.creatives[argument]);
    }
    for (const Route& route : ROUTES) {
        if (!Matches(route)) continue;
        if (route.access == LOGIN && request.Header("Authorization") != "Bearer " + Token()) {
            return HttpResponse::Answered(HttpResponse::UNAUTHORIZED);
        }
        return HttpResponse::Answered(HttpResponse::OK, (this->*route.handler)());
    }
    return HttpResponse::Answered(HttpResponse::NOT_FOUND);
}

bool LocalBackend::Exchange::Matches(const Route& route) {
    if (request.method != route.method) return false;
    if (!route.path.ends_with('/')) return path == route.path;
    // Exactly one segment may follow: "/api/mail/read/m1" gives "m1", "/api/mail/read/m1/x" does
    // not match, and "/api/mail/read/" matches with an empty argument. Slashes are looked for
    // before decoding, so an encoded one stays part of the argument.
    if (!path.starts_with(route.path) || path.find('/', route.path.size()) != path.npos) return false;
    argument = PercentDecode(path.substr(route.path.size()));
    return true;
}

void LocalBackend::Exchange::Record() const {
    Json data = Json::object();
    for (const auto& [name, value] : query) data[name] = value;
    // A member of the body replaces a query value of the same name.
    if (body.is_object()) data.update(body);
    // Just the number of events is entered here, since Batch enters each of them by itself.
    if (body.is_array()) data["events"] = body.size();
    for (const char* secret : {"appId", "fcmToken"}) {
        // The name stays, so the journal still shows that a value was sent.
        if (data.contains(secret)) data[secret] = HIDDEN;
    }
    backend.journal.Add(request.method + ' ' + path, data);
}

// The same in every run, because the legacy client keeps its token across restarts.
std::string LocalBackend::Exchange::Token() const {
    // ExpireTokens raises the generation and so changes the hash, after which a token handed out
    // earlier no longer compares equal.
    return Sha256Hex(fmt::format("backend:{}:{}", GetDevice().UniqueId(), backend.tokenGeneration));
}

Json LocalBackend::Exchange::Content(const std::string& key, Json fallback) const {
    const Json& content = backend.GetRecords().content;
    // Replacing in the dumped text reaches strings at any depth in one go. The result is a copy,
    // so handlers may change it without touching the content.
    return content.contains(key) ? Json::parse(engine::ReplaceAll(content[key].dump(), "{base}", base)) : fallback;
}

bool LocalBackend::Exchange::Use(const std::string& mark) {
    if (IsUsed(mark)) return false;
    player.used.push_back(mark);
    // The mark is already in the list here, because the whole state is written each time.
    if (GetFiles().Write(STATE_FILE, engine::json::Write(player))) return true;
    // A write that failed may have landed all the same, with only its folder unsynced. The record is written again
    // without the mark, so that the use is refused as unrecorded and the file holds nothing of it; should that fail as
    // well, the file decides, for a refusal must never leave the use on record.
    player.used.pop_back();
    // The file is read back only if the second write fails as well. Refusing is right when either
    // the clean record was written or the mark is not on the disk.
    if (GetFiles().Write(STATE_FILE, engine::json::Write(player)) || !IsOnRecord(mark)) throw NotRecorded();
    engine::log::Warning("The stand-in backend's record \"{}\" could not be written, but holds \"{}\", which it grants",
                         STATE_FILE, mark);
    // Brings memory back in line with the file, which holds the mark.
    player.used.push_back(mark);
    return true;
}

std::string LocalBackend::Exchange::Login() {
    Json answer{{"accessToken", Token()}, {"utcTime", UtcNow().ticks}, {"userId", "local-player"}};
    // Members of the content's "login" object replace those above or add to them.
    answer.update(Content("login", Json::object()));
    return answer.dump();
}

std::string LocalBackend::Exchange::Batch() {
    // An event without a name or parameters throws, and the request is answered with 400; events
    // before it are in the journal by then. A missing body holds no events and is accepted.
    for (const Json& event : body) backend.journal.Add(event.at("eventName"), event.at("parameters"));
    return Accept();
}

std::string LocalBackend::Exchange::TimeFunction() {
    return Json{{"code", "200"}, {"success", true}, {"data", UtcNow().ToIso() + "Z"}}.dump();
}

std::string LocalBackend::Exchange::SetProperties() {
    for (const auto& [name, value] : body.items()) {
        // Kept as JSON text, so that GetProperties gives back the type that was set: the text gold
        // is stored with its quotes, the number 5 as 5.
        player.properties[name] = (name == "fcmToken" ? Json(HIDDEN) : value).dump();
    }
    Save();
    return Accept();
}

std::string LocalBackend::Exchange::GetProperties() {
    Json answer = Json::object();
    for (const std::string& name : engine::Split(query["fields"], ',')) {
        // Names that were never set are left out of the answer rather than sent as null.
        if (player.properties.contains(name)) answer[name] = ParseOr(player.properties[name], {});
    }
    return answer.dump();
}

std::string LocalBackend::Exchange::Redeem(const std::string& code) {
    // The mark is made from this form, so " ABC " and "abc" are one code and cannot be redeemed
    // one after the other.
    const std::string wanted = engine::ToLower(std::string(engine::Trim(code)));
    for (const Json& entry : Content("giftCodes")) {
        if (engine::ToLower(entry.at("code")) != wanted) continue;
        // A code used before is refused with an empty result, while an unknown one gets a message.
        if (!Use("code:" + wanted)) return Json{{"code", REFUSED}, {"result", Json::object()}}.dump();
        return Json{{"code", 0}, {"result", {{"gift", entry.at("gift")}, {"giftType", 1}}}}.dump();
    }
    return Json{{"code", REFUSED}, {"result", {{"message", Content("unknownCodeMessage", "Unknown code")}}}}.dump();
}

std::string LocalBackend::Exchange::Mails() {
    Json mails = Content("mails");
    // Worked out from the marks at each request and put into the copy; the content itself does not
    // record it.
    for (Json& mail : mails) mail["read"] = IsUsed("mail:" + mail.value("id", ""));
    return mails.dump();
}

std::string LocalBackend::Exchange::ReadMail() {
    for (const Json& mail : Content("mails")) {
        if (mail.value("id", "") != argument) continue;
        // The result is ignored, since reading a mail again is accepted like the first time. A use
        // that could not be recorded still throws and ends as a server error.
        Use("mail:" + argument);
        return Accept();
    }
    return "0";
}

std::string LocalBackend::Exchange::Events() {
    if (IsTimeline()) return Content("timelineEvents").dump();
    for (const Json& event : Content("progressEvents")) {
        // The first event with the asked trigger point is the answer. With none, the body is empty
        // and the status still OK.
        if (event.value("triggerPoint", "") == query["triggerPoint"]) return event.dump();
    }
    return "";
}

std::string LocalBackend::Exchange::Leaderboard() {
    std::vector<std::string> rows = Content("rivals");
    // A score of 50 gives "local-player|You|0|50|self"; a missing or unreadable one counts as 0.
    rows.push_back(fmt::format("local-player|You|0|{}|self", engine::ParseInt(query["score"]).value_or(0)));
    // The score is the fourth part of a row. One that is not a number compares below every number
    // and so sorts last, and a row with fewer parts throws.
    const auto scoreOf = [](const std::string& row) { return engine::ParseInt(engine::Split(row, '|').at(3)); };
    // Highest first. The sort is stable and the player's row was added last, so on a tie the
    // player stands below the rivals: with rivals at 90 and 50, a player with 50 comes third.
    std::ranges::stable_sort(rows, std::greater(), scoreOf);
    return Json(rows).dump();
}

std::string LocalBackend::Exchange::Claim() {
    for (const Json& event : FinishedEvents()) {
        // The id is compared first, so that no other event's reward gets marked. A reward claimed
        // before makes Use return false, and the answer is "0".
        if (event.value("id", "") == argument && Use("reward:" + argument)) return Accept();
    }
    return "0";
}

std::string LocalBackend::Exchange::Finishes() {
    Json unclaimed = Json::array();
    for (const Json& event : FinishedEvents()) {
        // Shares its marks with Claim, so an event drops out of this list once its reward is
        // claimed.
        if (!IsUsed("reward:" + event.value("id", ""))) unclaimed.push_back(event);
    }
    return unclaimed.dump();
}

// Defined here, where Records is complete, because the unique_ptr to it cannot be destroyed where
// the type is only declared.
LocalBackend::LocalBackend() = default;
LocalBackend::~LocalBackend() = default;

HttpResponse LocalBackend::Answer(const HttpRequest& request) {
    try {
        // NotRecorded is caught ahead of its base class below; the other way round it would be
        // answered as a bad request.
        return Exchange(*this, request).Answer();
    } catch (const NotRecorded&) {
        return HttpResponse::Answered(HttpResponse::SERVER_ERROR);
    } catch (const std::exception&) {  // a body or a piece of content of the wrong shape
        return HttpResponse::Answered(HttpResponse::BAD_REQUEST);
    }
}

void LocalBackend::SetContent(std::string_view json) {
    // Replaces a named member as a whole: new "mails" take the place of the old list and are not
    // added to it. Text that is no object changes nothing.
    GetRecords().content.update(ObjectFrom(json));
}

LocalBackend::Records& LocalBackend::GetRecords() {
    if (!records) records = std::make_unique<Records>();
    return *records;
}

std::unique_ptr<HttpTransfer> RoutingHttp::Start(HttpRequest request) {
    if (!GetDevice().IsOnline()) return std::make_unique<LocalTransfer>(HttpResponse::Failed("No connection"));
    // The added "/" keeps out a longer address that merely begins with the same text.
    if (!request.url.starts_with(std::string(STAND_IN_ADDRESS) + '/')) return network.Start(std::move(request));
    if (GetSettings().Text("stand_in_backend") == "silent") {
        // Fails once the request's own timeout has passed. The backend does not see the request,
        // so its journal has no entry of it.
        return std::make_unique<LocalTransfer>(HttpResponse::Failed("Timeout was reached"), request.timeoutSeconds);
    }
    // The answer is worked out here and now, with all its effects on the record; the transfer just
    // carries it.
    return std::make_unique<LocalTransfer>(backend.Answer(request));
}

}  // namespace platform
