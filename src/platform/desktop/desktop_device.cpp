/*
 * Answers the game's questions about a desktop computer from the system, SDL and the settings, and
 * passes links and the screen saver on to SDL. The device id is read or made once, during
 * construction, and kept in memory from then on. Links go through MayOpen first, and a refused or
 * failed one is only logged.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {
namespace {

const std::string ID_FILE = "device/id";
constexpr std::size_t ID_LENGTH = 32;

std::string LoadOrMakeId(Files& files) {
    const auto stored = files.Read(ID_FILE);
    // Only what the line below could have made is accepted: 32 digits in lower case. Four 32-bit
    // numbers at 8 digits each give that length, so ID_LENGTH and the format must change together,
    // or each start would reject the stored id.
    if (stored && stored->size() == ID_LENGTH && stored->find_first_not_of("0123456789abcdef") == std::string::npos) {
        return *stored;
    }
    if (stored) engine::log::Warning("\"{}\" is damaged, and a new id is made", ID_FILE);
    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    files.WriteBehind(ID_FILE, id);
    return id;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool MayOpen(std::string_view url) {
    // Unsigned, since bytes of UTF-8 above 0x7F could be negative as plain `char` and pass for
    // control characters.
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7F; };
    const auto hasScheme = [lowered = engine::ToLower(std::string(url))](const char* scheme) {
        return lowered.starts_with(scheme);
    };
    return std::ranges::none_of(url, isControl) &&
           std::ranges::any_of(std::array{"http://", "https://", "market:", "mailto:"}, hasScheme);
}

}  // namespace

DesktopDevice::DesktopDevice(Files& files, std::string appVersion)
    : appVersion(std::move(appVersion)), uniqueId(LoadOrMakeId(files)) {}

bool DesktopDevice::IsOnline() const {
    return !GetSettings().Switch("offline");
}

std::string DesktopDevice::Model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    return SystemNames().sysname;
}

std::string DesktopDevice::SystemLanguage() const {
    static const std::map<std::string, std::string> CODES{{"en", "EN"}, {"fr", "FR"}, {"id", "ID"}, {"de", "DE"},
                                                          {"es", "ES"}, {"it", "IT"}, {"zh", "CN"}, {"ko", "KR"},
                                                          {"ja", "JP"}, {"ru", "RU"}, {"pt", "PT"}, {"vi", "VN"}};
    // SDL gives one block, freed as a whole, that ends with an entry without a language; it is
    // null when nothing is known.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        // The first preferred language in the table wins, whatever its country: Dutch and then
        // French gives "FR".
        if (CODES.contains(locale->language)) return CODES.at(locale->language);
    }
    return "EN";
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (!MayOpen(url)) return engine::log::Warning("Refused to open a link that is not web, store or mail");
    if (SDL_OpenURL(url.c_str()) != 0) engine::log::Warning("A link could not be opened: {}", SDL_GetError());
}

void DesktopDevice::KeepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace platform
