#include "app/app.h"

#include "app/wiring.h"
#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/save_file.h"
#include "core/data/save_table.h"
#include "core/pref_table.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "guidance/quests/quest.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/cloud.h"
#include "platform/local/local_cloud.h"
#include "platform/sound.h"

namespace app {
namespace {

const std::string SETTINGS_FILE = "settings.ini";
constexpr std::string_view LANGUAGE_KEY = "interface_language";

}  // namespace

void GroupTheSaves(platform::Files& files, const engine::Assets& assets, const platform::RemoteConfig* remote) {
    /// Each made at the first copy of its file that is asked about, and only then; the saves' with the catalogues of
    /// the remote configuration that is active by then.
    struct Tables {
        std::optional<engine::json::Table> save, eventSave, preferences;
        std::optional<guidance::QuestFiles> quests;
    };
    auto tables = std::make_shared<Tables>();
    const auto once = [](auto& table, const auto& make) -> const auto& {
        if (!table) table.emplace(make());
        return *table;
    };
    const auto isSave = [](const std::string& name) {
        return name == core::DataController::FILE_NAME || name == core::EventDataController::FILE_NAME;
    };
    const auto isQuest = [](const std::string& name) { return name.starts_with(guidance::Quest::SAVE_FOLDER); };
    const auto isPreferences = [](const std::string& name) { return name == platform::Preferences::FILE_NAME; };
    files.Group(
        {core::DataController::FILE_NAME, core::EventDataController::FILE_NAME, platform::Preferences::FILE_NAME},
        {guidance::Quest::SAVE_FOLDER},
        {.isWhole =
             [=, &assets](const std::string& name, const std::string& bytes) {
                 // One rule for every file of the saves: a copy is whole when it is what the game could have written.
                 // A player may copy one in from another computer, and means it to be played; and a copy that a tool
                 // left otherwise gives way to its second copy.
                 std::string why = "it is none of the saves";
                 bool isWhole = false;
                 if (isPreferences(name)) {
                     isWhole = platform::IsWholePreferences(bytes, once(tables->preferences, core::PreferenceTable),
                                                            &why);
                 } else if (isQuest(name)) {
                     const auto builtIn = [&assets] { return guidance::QuestFiles::BuiltIn(assets); };
                     isWhole = guidance::Quest::IsWholeFile(name, bytes, once(tables->quests, builtIn), &why);
                 } else if (isSave(name)) {
                     const bool isEvent = name == core::EventDataController::FILE_NAME;
                     const auto make = [&assets, remote, isEvent] { return core::SaveTable(assets, remote, isEvent); };
                     isWhole = core::IsWholeSave(bytes, once(isEvent ? tables->eventSave : tables->save, make), &why);
                 }
                 if (!isWhole) engine::log::Warning("A copy of \"{}\" is not as the game writes it: {}", name, why);
                 return isWhole;
             },
         .reads =
             [=](const std::string& name, const std::string& bytes) {
                 return isPreferences(name) ? platform::ReadsAsPreferences(bytes)
                        : isQuest(name)     ? guidance::Quest::ReadsAsFile(bytes)
                                            : isSave(name) && core::ReadsAsSave(bytes);
             },
         // Only the save says when it was made; the event save, the preferences and the quests go with it.
         .isAnother = [](const std::string& name, const std::string& copy,
                         const std::string& named) -> std::optional<bool> {
             if (name != core::DataController::FILE_NAME) return std::nullopt;
             return core::IsAnotherSave(copy, named);
         }});
}

App::App(Host givenHost, Start start) : host(std::move(givenHost)) {
    world.Provide<engine::Assets>(host.assets);
    world.Provide<platform::Files>(host.files);
    world.Provide<platform::Clock>(host.clock);
    world.Provide<platform::Device>(host.device);
    world.Provide<platform::Sound>(host.sound);
    Plug<engine::RandomSource>(host.seed);
    LoadSettings();
    // Before the saves are grouped, which judges their copies: what the remote catalogues add, a save may hold.
    if (start != Start::EngineOnly) Plug<platform::RemoteConfig, platform::LocalRemoteConfig>();
    // What a grant changes lands in one commit: a kill never leaves a reward without its "claimed" flag.
    GroupTheSaves(host.files, host.assets, engine::TryUse<platform::RemoteConfig>());
    Plug<platform::Preferences>(host.files, core::PreferenceTable());
    LoadLanguage();
    if (start == Start::EngineOnly) return;

    PlugOutsideServices(*this);
    AddGameServices(*this);
    RegisterScenes(*world.scenes);
    if (world.scenes->Exists(FIRST_SCENE)) world.scenes->Load(FIRST_SCENE);
}

App::~App() {
    world.DestroyAll();
    while (!facilities.empty()) facilities.pop_back();  // later ones may use earlier ones
}

void App::Step(double realSeconds) {
    engine::Contain([this] { host.files.Poll(); });
    world.Step(realSeconds);
    platform::Prefs().Commit();
    engine::Contain([this] { host.files.CommitGroup(); });
}

void App::Quit() {
    world.Quit();
    engine::Contain([this] { host.files.Flush(); });
    world.DestroyAll();
    platform::Prefs().Commit();
    engine::Contain([this] {
        host.files.CommitGroup();
        host.files.Flush();
    });
}

engine::Object& App::AddLastingObject(std::string name) {
    return world.scenes->Persistent().AddRoot(std::move(name));
}

void App::LoadSettings() {
    auto& settings = Plug<platform::Settings>();
    settings.Declare(host.assets.Read(SETTINGS_FILE).value_or(""));
    settings.Merge(host.files.Read(SETTINGS_FILE, platform::Settings::MOST_READ).value_or(""));
    for (const auto& [name, value] : host.settings) settings.Set(name, value);
}

void App::LoadLanguage() {
    auto& localization = Plug<engine::Localization>(host.assets);
    localization.SetLanguage(platform::Prefs().GetString(LANGUAGE_KEY, host.device.SystemLanguage()));
    localization.onLanguageChanged.Connect(subscriptions, [&localization] {
        platform::Prefs().SetString(LANGUAGE_KEY, std::string(localization.Current().code));
    });
}

}  // namespace app
