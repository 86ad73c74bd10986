/*
 * Opens the store and privacy pages through the device and composes the feedback mail link.
 */
#include "menu/settings/links.h"

#include <fmt/format.h>

#include "platform/device.h"
#include "platform/settings.h"

namespace menu {
namespace {

constexpr const char* STORE_URL = "market://details?id=com.griddlerush";

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // The bytes are read as unsigned because a negative value is not valid for isalnum and would
    // spoil the hex digits.
    for (const unsigned char each : text) {
        // A space becomes %20, and a UTF-8 letter such as é becomes one escape per byte, %C3%A9.
        const bool isPlain = (each < 0x80 && std::isalnum(each)) || each == '-' || each == '_' || each == '.' || each == '~';
        encoded += isPlain ? std::string(1, char(each)) : fmt::format("%{:02X}", each);
    }
    return encoded;
}

}  // namespace

void OpenStorePage() {
    platform::GetDevice().OpenUrl(STORE_URL);
}

void OpenPrivacyPage() {
    platform::GetDevice().OpenUrl(platform::GetSettings().Text("privacy_url"));
}

std::string FeedbackMailLink(const std::vector<std::string>& details, const std::string& separator) {
    // The fixed text is already encoded, so just the joined details are passed through
    // PercentEncoded.
    return fmt::format("mailto:{}?subject=Skilletta%20Feedback_id_{}&body=Your%20feedback%20here:",
                       platform::GetSettings().Text("support_email"),
                       PercentEncoded(fmt::format("{}", fmt::join(details, separator))));
}

}  // namespace menu
