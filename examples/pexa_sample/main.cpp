// Runs the SDK's samples against the stand-in backend, presses each of their keys, and prints the log. It needs
// nothing of the game, and uses a data folder of its own because the ad hub would overwrite the game's ad counts.

#include <cstdlib>

#include "engine/input.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "pexa_sdk/ads/creative_view.h"
#include "pexa_sdk/ads/pexa_ads_controller.h"
#include "pexa_sdk/core/pexa_core.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/disk_files.h"
#include "platform/desktop/system_clock.h"
#include "platform/local/local_backend.h"
#include "platform/settings.h"
#include "samples.h"

namespace {

using namespace platform;

/// A world with the facilities that the SDK asks for.
class SampleApp {
public:
    // The members are all built before this body runs, so the world is handed finished facilities.
    // A sample file that cannot be read counts as empty text.
    explicit SampleApp(const std::filesystem::path& dataFolder) : files(dataFolder, Durability::Immediate) {
        world.Provide<engine::Assets>(assets);
        world.Provide<engine::Localization>(localization);
        world.Provide<Files>(files);
        world.Provide<Clock>(clock);
        world.Provide<Device>(device);
        world.Provide<Settings>(settings);
        world.Provide<Http>(http);
        settings.Declare(assets.Read("settings.ini").value_or(""));
        backend.SetContent(assets.Read("backend.json").value_or(""));
        backend.AddCreative("poster.png", assets.Read("poster.png").value_or(""));
    }

    // The components must go while the facilities they use still exist. The world is the first
    // member and so the last to be destroyed; left to that, its objects would outlive the files,
    // the clock and the backend.
    ~SampleApp() {
        world.Quit();
        world.DestroyAll();
    }

    // Steps the world in fixed frames without sleeping, so the seconds are world time: four of
    // them are about 240 frames.
    void Wait(double seconds) {
        constexpr double FRAME = 1.0 / 60;
        for (double waited = 0; waited < seconds; waited += FRAME) {
            files.Poll();
            world.Step(FRAME);
        }
    }

    void Minimise() {
        world.SetPaused(true);
        world.SetPaused(false);
    }

private:
    // The order matters: `localization` is built from `assets`, `device` from `files`, and `http`
    // from `backend` and `network`, so each must stand below what it takes.
    engine::World world;
    AssetFolder assets{std::vector<std::filesystem::path>{SOURCE_DIR "/examples/pexa_sample", SOURCE_DIR "/assets"}};
    engine::Localization localization{assets};
    DiskFiles files;
    SystemClock clock;
    DesktopDevice device{files, "1.0.0"};
    Settings settings;
    LocalBackend backend;
    CurlHttp network;
    RoutingHttp http{backend, network};
};

void BuildScene() {
    Pexa::ClientSettings client = Pexa::ClientSettings::Configured();
    client.logRuntime = true;
    engine::CreateObject("Pexa").Add<Pexa::PexaCore>(client);

    engine::Object& hub = engine::CreateObject("AdHub");
    hub.AddChild("IronSource").Add<sample::SampleIronSourceAdsController>();
    hub.AddChild("MAX").Add<sample::SampleMAXAdsController>();
    hub.AddChild("HouseAds").Add<Pexa::PexaAdsController>();
    hub.Add<Pexa::CustomAdsController>();

    // PexaAdsEventController asks for the house-ad player's instance when it starts, so the hub
    // above has to be in the scene by then.
    engine::Object& samples = engine::CreateObject("Samples");
    samples.Add<sample::PexaSample>();
    samples.Add<sample::PexaDurationSample>();
    samples.Add<sample::PexaAdsEventController>();
    samples.Add<sample::JsonController>();
}

void Play(SampleApp& app) {
    constexpr double KEY_GAP = 4, SCORE_GAP = 21;
    engine::GetInput().Type("s");  // before the login, when the duration sample does not listen yet
    app.Wait(1);
    // S, C and E are four seconds apart, which puts about eight between the start of the task and
    // its end. The gap after Return must stay longer than the three seconds that PexaSample waits
    // before its second claim.
    for (const char* key : {"s", "c", "e", "\b", "\n"}) {
        engine::GetInput().Type(key);
        app.Wait(KEY_GAP);
    }
    // These send the scores 700, 701 and 702, as PexaSample counts up after each press.
    for (int press = 0; press < 3; ++press) {
        engine::GetInput().Back();
        app.Wait(SCORE_GAP);
    }
    Pexa::CustomAdsController::Instance().ShowInterstitial();
    app.Wait(KEY_GAP);
    // Nothing is closed when no creative is on show.
    if (auto* ad = engine::Find<Pexa::CreativeView>()) ad->OnClickClose();
    app.Minimise();
    app.Wait(1);
}

}  // namespace

int main() {
    std::string dataFolder = std::filesystem::temp_directory_path() / "pexa-sample-XXXXXX";
    // mkdtemp writes the folder's real name over the six X's, so it needs the string's own buffer.
    if (!mkdtemp(dataFolder.data())) return EXIT_FAILURE;
    {
        // Declared before the app and so destroyed after it, which lets the lines logged during
        // the teardown be printed too.
        const engine::log::Listener print([](engine::log::Level level, const std::string& line) {
            fmt::print("{}{}\n", level == engine::log::Level::Error ? "error: " : "", line);
        });
        SampleApp app(dataFolder);
        BuildScene();
        Play(app);
    }
    // The block above has ended, so the app no longer uses the folder.
    std::filesystem::remove_all(dataFolder);
}
