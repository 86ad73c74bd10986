// Loading, saving and resetting. The configuration, wallet, progress and task files hold the rest of the class.
#include "core/data/data_controller.h"

#include <cmath>
#include <utility>

#include "core/account/database_controller.h"
#include "core/collaborators.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/data/saturating.h"
#include "core/data/save_file.h"
#include "core/data/save_table.h"
#include "engine/assets.h"
#include "core/notices.h"
#include "core/pref_keys.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "engine/log.h"
#include "platform/cloud.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace core {
namespace {

using platform::Prefs;

constexpr double SAVE_DELAY = 0.1;
/// Seconds of real time between the writes of a save that cannot be written.
constexpr double RETRY_PERIOD = 5;
constexpr float SECONDS_PER_MINUTE = 60, SECONDS_PER_HOUR = 3600, SECONDS_PER_DAY = 86400;

void SetUpNotifications() {
    if (auto* notifier = engine::Find<Notifier>()) notifier->SetUpNotification();
}

}  // namespace

bool DataController::LoadData() {
    if (!LoadLocalData()) return false;
    PrepareGameData();
    return true;
}

bool DataController::LoadLocalData() {
    WaitUntilSaved();
    LoadConfiguration();
    return LoadSave();
}

bool DataController::LoadSave() {
    // Something in the place of another file of the saves would make every later commit fail, unseen by the player.
    if (platform::GetFiles().IsGroupBlocked()) return false;
    SaveFileRead read = ReadSaveFile(FILE_NAME, SaveTable(engine::GetAssets(), engine::TryUse<platform::RemoteConfig>(), false));
    if (read.isBlocked) return false;
    if (isLoaded && (FailedTries() > 0 || !read.record)) {
        // A reload must not trade the record being played for a file that is stale, damaged or gone.
        Adopt(std::move(gameData));
        SaveData(false);
    } else if (read.record) {
        // A part of the game that was lost, as at a fresh start, must not be pushed over the cloud copy either.
        if (read.isPartLost && GetLoginType() != LoginType::Guest) SetLoginType(LoginType::Guest);
        Adopt(std::move(*read.record));
        // What was filled in or brought into reach is written at once, so that the next start finds a whole save.
        if (read.isMended) SaveData(false);
    } else {
        // A record that starts over must not be pushed over the cloud copy; logging in again brings that copy back.
        if (GetLoginType() != LoginType::Guest) SetLoginType(LoginType::Guest);
        ResetData();
    }
    return true;
}

Catalogue DataController::GetCatalogue() const {
    return {itemsData, restaurantDatas, LevelDataController::Instance().LoadAllLevels(), taskAndAchievements};
}

void DataController::Adopt(GameData record) {
    gameData = std::move(record);
    for (auto [name, balance] :
         {std::pair{"gold", &gameData.gold}, {"ruby", &gameData.ruby}, {"energy", &gameData.energy}}) {
        if (*balance >= 0) continue;
        engine::log::Warning("The save's {} is {}, and is taken as 0", name, *balance);
        *balance = 0;
    }
    gameData.UpdateGameData(GetCatalogue());
    isLoaded = true;
    // These counts were of the record that has just been replaced.
    auto& segments = PlayerClassifyController::Instance();
    segments.maxRes = segments.maxKeyGranted = -1;
    CountdownAntiOvercook();
    CountdownInstantCook();
    CountdownAutoServed();
    // Another record is a change of gold and ruby too, and a screen that stays open must show its balances.
    onDataChange();
}

void DataController::PrepareGameData() {
    PrepareServices();
    OpenFirstScene();
    SetUpNotifications();
}

void DataController::PrepareServices() {
    EventDataController::Instance().LoadData();
    PlayerClassifyController::Instance().LoadData();
    if (auto* events = engine::Find<GameEventHost>()) events->InitiateGameEvent();
    if (auto* purchases = engine::Find<PurchaseQueue>()) purchases->ReleasePurchases();
    LevelDataController::Instance().LoadLevel(1, 1);
    // After a login from the settings the home screen opens anew, and would credit the last win a second time.
    LevelDataController::Instance().lastestPassedLevel = nullptr;
    if (Prefs().GetInt(pref::DAY_OF_YEAR) != platform::LocalNow().DayOfYear()) gameData.IapDaily = 0;
}

void DataController::OpenFirstScene() {
    if (GetLevelState(1, 1) > 0 || !HasRestaurantTutorial(FIRST_RUN_TUTORIAL)) {
        return SceneController::Instance().LoadScene(scene::MAIN_MENU, false);
    }
    currentChapter = 1;
    LevelDataController::Instance().LoadLevel(1, 1);
    const bool hasLesson = engine::GetScenes().Exists(scene::FIRST_TUTORIAL);
    SceneController::Instance().LoadScene(hasLesson ? scene::FIRST_TUTORIAL : GetGamePlayScene(1), true);
    Prefs().SetInt(pref::MAX_ENERGY, DEFAULT_MAX_ENERGY);
    Prefs().SetInt(pref::MYSTERY_BOX_1_2, 1);
}

void DataController::SaveData(bool postData) {
    if (!isLoaded) return;  // the blank record must never replace the file
    saveRequests.push_back({engine::Time().real + SAVE_DELAY, postData});
    platform::GetFiles().HoldGroup(true);  // what changes meanwhile lands with this record
}

void DataController::SaveData(GameData record) {
    Adopt(std::move(record));
    Write(false);
}

void DataController::SaveDataThen(engine::Action landed) {
    if (!isLoaded) return landed();  // no record is written, so none can come after it
    afterLanding.push_back(std::move(landed));
    SaveData(false);
}

void DataController::AfterNextSave(engine::Action landed) {
    if (!isLoaded) return landed();
    afterLanding.push_back(std::move(landed));
}

void DataController::FlushSave() {
    if (FailedTries() > 0) {
        platform::GetFiles().RetryGroup();
        SaveData(false);
    } else if (!afterLanding.empty() && saveRequests.empty()) {
        SaveData(false);  // what waits for a save must not be left behind at quit
    }
    WriteRequestsDueBy(INFINITY);
}

bool DataController::WaitUntilSaved() {
    FlushSave();
    platform::GetFiles().Flush();
    return FailedTries() == 0;
}

int DataController::FailedTries() const {
    return std::max(failedWrites, platform::GetFiles().GroupFailures());
}

void DataController::OnUpdate() {
    WriteRequestsDueBy(engine::Time().real);
    KeepTryingToSave();
}

void DataController::KeepTryingToSave() {
    const int failed = FailedTries();
    if (failed == 0) {
        nextRetry.reset();
        failedBeforeRetry.reset();
        isSaveFailureTold = false;
        return;
    }
    // A failure that the retry mends is not worth a word, so the player hears once the retry has failed too. A panel
    // opened during a change of scene would go with it, and one over a level would cost the player the level.
    if (failedBeforeRetry && failed > *failedBeforeRetry && !isSaveFailureTold && !IsLevelUnderWay()) {
        isSaveFailureTold = true;
        SpawnSaveFailedNotice();
    }
    const double now = engine::Time().real;
    if (!nextRetry) nextRetry = now + RETRY_PERIOD;
    if (now < *nextRetry || !saveRequests.empty()) return;
    nextRetry = now + RETRY_PERIOD;
    // Whatever the failed commit held is tried again, the save's own file or not.
    if (!failedBeforeRetry) failedBeforeRetry = failed;
    platform::GetFiles().RetryGroup();
    SaveData(false);
}

/// Requests that fall due together would write the same bytes, so they share one write.
void DataController::WriteRequestsDueBy(double time) {
    if (saveRequests.empty() || saveRequests.front().due > time) return;
    bool postData = false;
    for (; !saveRequests.empty() && saveRequests.front().due <= time; saveRequests.pop_front()) {
        postData |= saveRequests.front().postData;
    }
    gameData.SaveTime = platform::LocalNow().ticks;
    Write(postData);
}

void DataController::Write(bool postData) {
    WriteSaveFile(FILE_NAME, gameData,
                  Guarded([this, postData, landed = std::exchange(afterLanding, {})](bool written) {
                      failedWrites = written ? 0 : failedWrites + 1;
                      if (!written) {
                          // The retry writes a record at least as new.
                          afterLanding.insert(afterLanding.begin(), landed.begin(), landed.end());
                          return;
                      }
                      if (postData) DatabaseController::Instance().PostData();
                      for (const engine::Action& action : landed) action();
                  }));
    // In the same commit, so that no "claimed" flag reaches the disk without its reward.
    Prefs().Commit();
    platform::GetFiles().HoldGroup(!saveRequests.empty());
    platform::GetFiles().CommitGroup();
}

void DataController::OnAppPause(bool paused) {
    if (paused) FlushSave();  // an app in the background may be ended without another word
}

void DataController::OnAppQuit() {
    if (!IsInstance()) return;
    WaitUntilSaved();
    if (isLoaded) SetUpNotifications();
}

void DataController::ResetData() {
    Adopt(GameData(GetCatalogue()));
    SaveData(false);
}

void DataController::ResetAllData() {
    if (GetLoginType() == LoginType::Guest) return ResetData();
    std::string userID = gameData.userID;
    ResetData();
    SaveUserID(std::move(userID));
    SaveData(true);
    LoadData();
}

bool DataController::HasRestaurantTutorial(int id) {
    if (std::ranges::count(gameData.completedTutorials, id) > 0) return false;
    gameData.completedTutorials.push_back(id);
    return true;
}

engine::DateTime DataController::ConvertFromUnixTime(double timeStamp) {
    return engine::DateTime::FromSecondsSince2000(timeStamp);
}

int DataController::SecondsSince(double timeStamp) {
    return std::max(Saturated(ConvertToUnixTime(platform::UtcNow()) - timeStamp), 0);
}

int DataController::GetDays(float seconds) {
    return Saturated(seconds / SECONDS_PER_DAY);
}

int DataController::GetHours(float seconds) {
    return Saturated(std::fmod(seconds, SECONDS_PER_DAY) / SECONDS_PER_HOUR);
}

int DataController::GetMinutes(float seconds) {
    return Saturated(std::fmod(seconds, SECONDS_PER_HOUR) / SECONDS_PER_MINUTE);
}

int DataController::GetSeconds(float seconds) {
    return Saturated(std::fmod(seconds, SECONDS_PER_MINUTE));
}

}  // namespace core
