/*
 * Checks a gift code with the backend and turns the reply into either the gift's text for one
 * callback or an error text for the other. A blank code is turned down here, before a request is
 * made.
 */
#include "pexa_sdk/services/validator_gift_code.h"

#include "engine/log.h"
#include "engine/string_tools.h"
#include "pexa_sdk/services/backend_call.h"

namespace Pexa::ValidatorGiftCode {
namespace {

constexpr Endpoint GiftCodeUrl{&DomainHelper::domainPexa, "/api/giftcode/check/{0}"};
constexpr int REFUSED = 1;

struct GiftCodeData {
    std::string gift;
    std::string message = "This giftcode out of quota";

    void Describe(engine::json::Fields& field) { field("gift", gift)("message", message); }
};

struct GiftCodeResult {
    int code = 0;
    GiftCodeData result;

    void Describe(engine::json::Fields& field) { field("code", code)("result", result); }
};

}  // namespace

void RedeemGiftCode(const std::string& giftCode, TextCallback successCallback, TextCallback errorCallback) {
    if (!PexaClientBase::GetInstance()) return;
    if (engine::Trim(giftCode).empty()) {
        engine::log::Error("giftCode is null or empty!!");
        return Notify(errorCallback, "giftCode is blank!!");
    }
    const auto onAnswer = [successCallback, errorCallback](const std::optional<GiftCodeResult>& answer) {
        if (!answer) return Notify(errorCallback, SERVER_ERROR);
        // Code 1 alone is a refusal and brings its own message. Other values, 0 included, go on to
        // the gift.
        if (answer->code == REFUSED) return Notify(errorCallback, answer->result.message);
        // The caller's reading of the gift runs inside this call. If it throws a std::exception,
        // errorCallback follows, so one redemption can run both callbacks.
        try {
            Notify(successCallback, answer->result.gift);
        } catch (const std::exception&) {
            Notify(errorCallback, SERVER_ERROR);
        }
    };
    BackendCall(GiftCodeUrl).InPath(giftCode).Read<GiftCodeResult>(onAnswer, errorCallback);
}

}  // namespace Pexa::ValidatorGiftCode
