/*
 * Asks the backend for mail counts and lists, and reports read mails and trigger points, each
 * through one BackendCall. The two reports share Confirm, which turns the backend's numeric answer
 * into success or failure. As BackendCall demands, nothing is sent and no callback runs before
 * login.
 */
#include "pexa_sdk/services/pexa_mail_box.h"

#include "engine/string_tools.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "pexa_sdk/services/backend_call.h"

namespace Pexa::PexaMailBox {
namespace {

constexpr Endpoint GetMailCountUrl{&DomainHelper::domainGame, "/api/mail/count/all"};
constexpr Endpoint GetAllMailUrl{&DomainHelper::domainGame, "/api/mail/all?lang={0}"};
constexpr Endpoint ReadMailUrl{&DomainHelper::domainGame, "/api/mail/read/{0}"};
constexpr Endpoint ActiveTriggerPointUrl{&DomainHelper::domainGame, "/api/mail/activated/{0}"};

void Confirm(const Endpoint& endpoint, const std::string& argument, engine::Action onSuccess, TextCallback onFail) {
    const auto onAnswer = [onSuccess, onFail](const std::string& answer) {
        // Only an answer that parses to 1 is a success. "0" or an unreadable text calls onFail
        // with an empty message, whereas a failed transfer or a refused argument brings its own.
        engine::ParseInt(answer) == 1 ? Notify(onSuccess) : Notify(onFail, "");
    };
    BackendCall(endpoint).InPath(argument).ReadText(onAnswer, onFail);
}

}  // namespace

void GetMailCount(std::function<void(std::int64_t)> onComplete) {
    BackendCall(GetMailCountUrl).ReadText([onComplete](const std::string& answer) {
        // An answer that is no whole number is reported as 0, so the caller can't tell it from an
        // empty mailbox.
        Notify(onComplete, PexaUtils::ParseInt64(answer).value_or(0));
    });
}

void GetMails(std::function<void(const std::optional<std::vector<MailBoxItem>>&)> onComplete, const std::string& lang) {
    BackendCall(GetAllMailUrl).InQuery(lang).Read<std::vector<MailBoxItem>>(std::move(onComplete));
}

void ReadMail(const std::string& mailId, engine::Action onSuccess, TextCallback onFail) {
    Confirm(ReadMailUrl, mailId, std::move(onSuccess), std::move(onFail));
}

void ActivatedTriggerPoint(const std::string& triggerPoint, engine::Action onSuccess, engine::Action onFail) {
    // This caller's onFail takes no argument, so the message from Confirm is dropped.
    Confirm(ActiveTriggerPointUrl, triggerPoint, std::move(onSuccess),
            [onFail](const std::string&) { Notify(onFail); });
}

}  // namespace Pexa::PexaMailBox
