/*
 * Keeps downloaded ads as files under one sub-folder, where the presence of a file is the only
 * record that an ad is available. Download checks the name and address, fetches, then queues the
 * write; Forget removes a bad file so that Has turns false and the ad can be fetched anew.
 */
#include "platform/creative_folder.h"

#include "engine/log.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/links.h"

namespace platform {
namespace {

constexpr double DOWNLOAD_TIMEOUT = 120;

}  // namespace

std::string CreativeFolder::PathOf(const std::string& name) const {
    return IsPlainFileName(name) ? fmt::format("{}/{}", folder, name) : "";
}

bool CreativeFolder::Has(const std::string& name) const {
    // The name is checked first because PathOf gives "" for a refused one, which is no path to
    // look up.
    return IsPlainFileName(name) && GetFiles().Exists(PathOf(name));
}

std::optional<std::string> CreativeFolder::Read(const std::string& name) const {
    return Has(name) ? GetFiles().Read(PathOf(name)) : std::nullopt;
}

void CreativeFolder::Forget(const std::string& name) const {
    if (!Has(name)) return;
    engine::log::Warning("The downloaded ad \"{}\" cannot be shown, and is downloaded again", PathOf(name));
    GetFiles().Remove(PathOf(name));
}

void CreativeFolder::Download(engine::Component& owner, const std::string& url, const std::string& name,
                              std::function<void(Outcome, const std::string& failure)> done) const {
    if (!IsPlainFileName(name) || !IsWebLink(url)) {
        engine::log::Warning("An ad was not downloaded: its file name or its address is not allowed");
        // Here `done` runs before Download returns, so a caller must be ready for that.
        return done(Outcome::NotFetched, "");
    }
    const HttpRequest request{.url = url,
                              .timeoutSeconds = DOWNLOAD_TIMEOUT,
                              .maxAnswerSize = Files::MAX_SIZE,
                              .redirects = HttpRequest::Redirects::Anywhere};
    // The path is worked out now and copied, so the answer is handled without touching this
    // CreativeFolder again.
    Fetch(owner, request, [&owner, path = PathOf(name), done](const HttpResponse& answer) {
        if (!answer.Succeeded()) {
            engine::log::Info("{}", answer.error);
            return done(Outcome::NotFetched, "");
        }
        // Once stored it would count as available, and never be fetched again.
        if (answer.body.empty()) {
            engine::log::Info("An ad was not stored: its download is empty");
            return done(Outcome::NotFetched, "");
        }
        const auto report = [done](const WriteResult& written) {
            // Only a failed write carries a reason; the NotFetched cases pass an empty text.
            done(written ? Outcome::Stored : Outcome::NotWritten, written.reason);
        };
        GetFiles().WriteBehind(path, answer.body, owner.Guarded(report));
    });
}

}  // namespace platform
