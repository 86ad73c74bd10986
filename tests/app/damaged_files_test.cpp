#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/build_info.h"
#include "core/data/data_controller.h"
#include "core/data/save_file.h"
#include "core/data/save_table.h"
#include "core/pref_table.h"
#include "engine/json.h"
#include "guidance/quests/quest.h"
#include "pexa_sdk/ads/pexa_ads_controller.h"
#include "platform/crypto.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/disk_files.h"
#include "platform/local/local_backend.h"
#include "platform/preferences.h"
#include "platform/string_record.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;
using platform::EncodeStringRecord;

enum class Damage {
    CutShort,
    FlippedBytes,
    WrongTypes,
    Empty,
    Absurd,
    Folder,
    Pipe,
    DanglingLink,
    LinkOutside,   ///< a link to a file outside the data folder
    LinkedFolder,  ///< the file's first folder is a link to one outside the data folder, which holds what it held
};

constexpr Damage ALL_DAMAGE[] = {Damage::CutShort,    Damage::FlippedBytes, Damage::WrongTypes, Damage::Empty,
                                 Damage::Absurd,      Damage::Folder,       Damage::Pipe,       Damage::DanglingLink,
                                 Damage::LinkOutside, Damage::LinkedFolder};

const char* NameOf(Damage damage) {
    constexpr const char* NAMES[] = {"cut short",      "flipped bytes",  "wrong types", "empty",
                                     "absurd values",  "a folder",       "a pipe",      "a dangling link",
                                     "a link outside", "a linked folder"};
    return NAMES[int(damage)];
}

/// What the game may do with a file that is damaged, or with something else in its place.
enum class Fate {
    SetAside,  ///< moved aside as "<name>.bad", with the last good copy or a fresh start in its place
    Left,      ///< left as it is, and read for what it is worth
    Rebuilt,   ///< a cache whose loss costs the player nothing: written afresh
    Blocks,    ///< a part of the saves: Play says that the save cannot be opened, and nothing is touched
};

enum class Form {
    Text,
    Record,  ///< JSON inside a string record
    Patch,   ///< the damaged texts are merged into the good JSON
};

/// Which damage need not be logged.
enum class Quiet {
    No,
    OfContent,  ///< a record for developers, or a person's own text, is read as it stands
    Entirely,   ///< the game only writes it, and never reads it back
};

/// One file of the data folder, what the game does with it, and well-formed texts that no version of the game writes.
struct DataFile {
    std::string name;
    Fate ofDamage;           ///< when it is a file with the wrong content
    Fate ofObstacle;         ///< when it is a folder, a pipe or a dangling link
    std::string wrongTypes;  ///< none where the file is not JSON
    std::string absurd;      ///< none where no value can be out of range
    Form form = Form::Text;
    std::vector<std::string> alsoLogged = {};  ///< errors that name no file, but say clearly what is wrong
    Quiet quiet = Quiet::No;
    /// Makes the game read the file, where a visit to the home screen does not.
    std::function<void(playtest::Driver&)> exercise = {};
};

/// Turns a hang into a failure: when no frame has run for a long while, the game is stuck on the pipe, which this
/// then opens from the other side so that the game can go on. Stuck anywhere else, the game cannot be freed, and the
/// run ends here.
class Watchdog {
public:
    explicit Watchdog(fs::path pipe) : pipe(std::move(pipe)), thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            isOver = true;
        }
        woken.notify_all();
        thread.join();
        if (opened >= 0) close(opened);
    }

    void Beat() { ++beats; }
    bool HasBitten() const { return hasBitten; }

private:
    static constexpr auto PATIENCE = std::chrono::seconds(10);

    void Watch() {
        constexpr int MOST_STALLS = 3;
        std::unique_lock lock(mutex);
        for (int seen = -1, stalls = 0; !isOver;) {
            if (woken.wait_for(lock, PATIENCE, [this] { return isOver; })) return;
            if (beats != seen) {
                seen = beats;
                stalls = 0;
                continue;
            }
            if (++stalls == MOST_STALLS) {
                fmt::print(stderr, "No frame has run for {} s, and an open pipe did not help\n",
                           (MOST_STALLS * PATIENCE).count());
                std::abort();
            }
            hasBitten = true;
            if (opened < 0 && !pipe.empty()) opened = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        }
    }

    fs::path pipe;
    std::atomic<int> beats = 0;
    std::atomic<bool> hasBitten = false;
    int opened = -1;
    std::mutex mutex;
    std::condition_variable woken;
    bool isOver = false;
    std::thread thread;
};

struct Progress {
    int gold = 0, ruby = 0, keys = 0;

    static Progress Now() { return {core::Data().Gold(), core::Data().Ruby(), core::Data().GetTotalKeyGranted()}; }
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Progress& progress) {
    return stream << fmt::format("{} gold, {} rubies, {} keys", progress.gold, progress.ruby, progress.keys);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    if (fs::symlink_status(path).type() != fs::file_type::regular) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Whether a copy of a file of the saves, named as in the data folder, is whole by the game's own rule.
/// Whether a copy of a file of the saves is whole, by the tables of the built-in catalogues, as the start judges it.
bool IsWholeCopy(std::string name, const std::string& bytes, std::string* why = nullptr) {
    struct Tables {
        platform::AssetFolder assets{app::SourceFolder() / "assets"};
        engine::json::Table save = core::SaveTable(assets, nullptr, false), eventSave = core::SaveTable(assets, nullptr, true);
        engine::json::Table preferences = core::PreferenceTable();
        guidance::QuestFiles quests = guidance::QuestFiles::BuiltIn(assets);
    };
    static const Tables tables;
    if (name.ends_with(".bak")) name.resize(name.size() - 4);
    return name.starts_with("preferences") ? platform::IsWholePreferences(bytes, tables.preferences, why)
           : name.find('/') != name.npos   ? guidance::Quest::IsWholeFile(name, bytes, tables.quests, why)
                                           : core::IsWholeSave(bytes, name.starts_with("event") ? tables.eventSave
                                                                                                : tables.save, why);
}

/// What a file holds, or everything in a folder, by name.
std::map<std::string, std::string> Snapshot(const fs::path& place) {
    if (!fs::is_directory(place)) return {{"", ReadFile(place).value_or("(not a file)")}};
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(place)) {
        files[entry.path().lexically_relative(place).string()] = ReadFile(entry.path()).value_or("(not a file)");
    }
    return files;
}

/// The folder of the data folder that holds the file, or none.
fs::path FirstFolderOf(const std::string& name) {
    return name.find('/') == name.npos ? fs::path() : fs::path(name.substr(0, name.find('/')));
}

/// Returns what now lies at the path, when it is a file. `outside` takes what a link there leads to.
std::optional<std::string> Plant(const fs::path& root, const DataFile& file, Damage damage, const fs::path& outside) {
    const fs::path path = root / file.name;
    const std::string good = ReadFile(path).value_or("");
    const auto record = [&](const std::string& text) {
        if (file.form == Form::Record) return EncodeStringRecord(text);
        if (file.form == Form::Text) return text;
        auto tree = engine::json::Json::parse(good);
        tree.merge_patch(engine::json::Json::parse(text));
        return tree.dump();
    };
    std::string bytes;
    switch (damage) {
        case Damage::CutShort:
            bytes = good.substr(0, good.size() / 2);
            break;
        case Damage::FlippedBytes:
            bytes = good;
            for (const std::size_t place : {bytes.size() / 3, bytes.size() / 2, bytes.size() * 2 / 3})
                bytes[place] ^= 0xff;
            break;
        case Damage::WrongTypes:
            bytes = record(file.wrongTypes);
            break;
        case Damage::Empty:
            break;
        case Damage::Absurd:
            bytes = record(file.absurd);
            break;
        case Damage::Folder:
            fs::remove(path);
            fs::create_directory(path);
            return std::nullopt;
        case Damage::Pipe:
            fs::remove(path);
            mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
            return std::nullopt;
        case Damage::DanglingLink:
            fs::remove(path);
            fs::create_symlink(path.filename().string() + ".gone", path);
            return std::nullopt;
        case Damage::LinkOutside:
            WriteFile(outside, "not the game's");
            fs::remove(path);
            fs::create_symlink(outside, path);
            return std::nullopt;
        case Damage::LinkedFolder: {
            const fs::path folder = root / FirstFolderOf(file.name);
            fs::rename(folder, outside);
            fs::create_directory_symlink(outside, folder);
            return std::nullopt;
        }
    }
    WriteFile(path, bytes);
    return bytes;
}

bool IsObstacle(Damage damage) {
    return damage >= Damage::Folder;
}

fs::file_type TypeOf(Damage damage) {
    if (damage == Damage::Folder) return fs::file_type::directory;
    if (damage == Damage::Pipe) return fs::file_type::fifo;
    return damage >= Damage::DanglingLink ? fs::file_type::symlink : fs::file_type::regular;
}

/// The stand-in login's account "player".
const std::string ACCOUNT = "scdb59355f3ba293977fc0945";
const std::string QUEST = "GameEvent/Quests/Wins_1.quest";
const std::string LEGACY_TUTORIAL = "GameEvent/Tutorials/NoUnservedBroken.gev";
const std::string SAVE_WRONG_TYPES = R"({"gold":"plenty","levelStates":5})";
const std::string SAVE_ABSURD = R"({"gold":-2147483648,"ruby":1e308,"levelStates":[]})";
const std::string PREFERENCES_WRONG_TYPES = R"({"ints":{"RankUser":"first"}})";
const std::string PREFERENCES_ABSURD = R"({"ints":{"RankUser":-2147483648},"floats":{"x":1e308}})";
const std::string DURATION_WRONG_TYPES = R"({"time_play":"long"})";
const std::string DURATION_ABSURD = R"({"time_play":1e308,"level":-1e308})";

std::function<void(playtest::Driver&)> Playing(std::string script) {
    return [script](playtest::Driver& driver) { playtest::RunScript(driver, script); };
}

void MakeTheDeviceId(playtest::Driver& driver) {
    const platform::DesktopDevice device(driver.Files(), "test");
    EXPECT_THAT(device.UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
}

/// Downloads a house ad from the backend and shows it, which asks for the campaign again.
void ShowAHouseAd(playtest::Driver& driver) {
    auto& backend = engine::Use<platform::LocalBackend>();
    backend.AddCreative("poster", playtest::ReadScript(app::SourceFolder() / "examples/pexa_sample/poster.png"));
    backend.SetContent(R"({"houseCampaign":{"id":"c1","targetUrl":"https://example.com/game",)"
                       R"("ads":[{"type":5,"url":"{base}/creatives/poster","name":"wide.png"}]}})");
    auto& player = engine::CreateObject("house_ads").Add<Pexa::PexaAdsController>();
    driver.Step();
    player.LoadAds();
    driver.Wait(1);
    player.ShowInterstitial();
    driver.Wait(1);
    for (engine::Object* shown : driver.Named("house_interstitial")) shown->Destroy();
    player.GetObject().Destroy();
    driver.Step();
}

/// Twice, for a damaged picture is downloaded again by the next start of the cross-promotion.
const auto SHOW_A_PROMOTION = Playing("repeat 2 open promotion 4\nwait 1\ntap creative_close\nwait 1");
const auto OPEN_THE_RANKING = Playing("tap chef_event\nwait 3\nback\nwait 1");

/// A journal of a stand-in: what it was told, for a developer to read.
DataFile Journal(std::string name) {
    return {.name = std::move(name), .ofDamage = Fate::Left, .ofObstacle = Fate::Left, .quiet = Quiet::OfContent};
}

/// One commit, with a second copy of each.
const DataFile SAVES[] = {
    {"data.dat", Fate::SetAside, Fate::Blocks, SAVE_WRONG_TYPES, SAVE_ABSURD, Form::Record},
    {"data.dat.bak", Fate::SetAside, Fate::Blocks, SAVE_WRONG_TYPES, SAVE_ABSURD, Form::Record},
    {"event_data.dat", Fate::SetAside, Fate::Blocks, SAVE_WRONG_TYPES, SAVE_ABSURD, Form::Record},
    {"preferences.json", Fate::SetAside, Fate::Blocks, PREFERENCES_WRONG_TYPES, PREFERENCES_ABSURD},
    {"preferences.json.bak", Fate::SetAside, Fate::Blocks, PREFERENCES_WRONG_TYPES, PREFERENCES_ABSURD},
    {QUEST, Fate::SetAside, Fate::Blocks, R"({"count":"many","isClaimed":1})",
     R"({"id":101,"count":-2147483648,"coinReward":2147483647})"},
    {"saves.commit",
     Fate::SetAside,
     Fate::Blocks,
     R"({"files":["data.dat"]})",
     R"({"files":{"../outside.txt":"0"}})",
     Form::Patch,
     {"commit record"}},
};

/// A key that every version of the game has written, lost from a file whose commit record names what it holds, as a
/// save editor or another tool that keeps the record would leave it: the first is removed, the second made null. Each
/// is a place in the file's JSON ("/levelStates/0/id"); none where a file cannot lose a key that way.
struct LostKeys {
    std::string name;
    Form form;
    std::string removed, nulled;
};

/// Keys without which a load would lose the player a part of the game: such a file is not whole, and is read with the
/// key at its default only when no whole copy is left.
const LostKeys LOST_KEYS[] = {
    {"data.dat", Form::Record, "/ruby", "/levelStates"},
    {"event_data.dat", Form::Record, "/ruby", "/levelStates"},
    {"preferences.json", Form::Text, "/ints", "/ints"},
    {QUEST, Form::Text, "/count", "/isClaimed"},
    {QUEST, Form::Text, "/isActivated", "/count"},
};

/// Keys that a load fills in with their defaults, and a warning, when no whole copy of the file is left: a star of a
/// level, a machine's upgrade, the time that the quests were drawn. A copy without one is not whole all the same.
/// A preference that is missing was never set, or was deleted, so only a null one counts.
const LostKeys FILLED_KEYS[] = {
    {"data.dat", Form::Record, "/levelStates/0/id", "/machineStates/0/level"},
    {"event_data.dat", Form::Record, "/levelStates/0/id", "/machineStates/0/level"},
    {"preferences.json", Form::Text, "", "/floats/quest_timestamp"},
    {QUEST, Form::Text, "/tier", "/id"},
};

/// One place of a file's JSON changed, as a tool would leave it: a key removed, or a value put there.
struct Rewrite {
    std::string name;
    Form form;
    std::string place;                        ///< a JSON pointer, "/levelStates/0/id"; empty for none
    std::optional<engine::json::Json> value;  ///< none where the key is removed
    /// What the tool then did to the text, which no tree can hold: a key written twice.
    void (*edit)(std::string& text) = nullptr;
};

/// Writes a member into the text again, at the end of the record that `opening` begins (`{` for the whole).
template <const char* opening, const char* member>
void WriteTwice(std::string& text) {
    const std::size_t at =
        std::string_view(opening) == "{" ? text.rfind('}') : text.find(opening) + std::string_view(opening).size();
    text.insert(at, std::string_view(opening) == "{" ? fmt::format(",{}", member) : fmt::format("{},", member));
}

constexpr char WHOLE[] = "{", INTS[] = "\"ints\":{";
constexpr char GOLD[] = R"("gold":5000000)", MAX_ENERGY[] = R"("MAX_ENERGY":8)", TYPO[] = R"("HasShogDiceEvent":1)";
constexpr char QUEST_COUNT[] = R"("count":7)";
const std::string ITEM_QUEST = "GameEvent/Quests/Instant_Cook_3.quest";

/// Values that a load would read as another, or that play never reaches: no version of the game writes them, so a
/// copy that holds one is not whole, whether the commit record names it or it was copied in.
const Rewrite UNREACHABLE[] = {
    {"data.dat", Form::Record, "/itemStates/0/quantity", -5},
    {"data.dat", Form::Record, "/xp", -1000},
    {QUEST, Form::Text, "/count", -1000},
    {"data.dat", Form::Record, "/gold", 1e30},
    {"data.dat", Form::Record, "/gold", 2147483648LL},
    {"data.dat", Form::Record, "/achivementDatas/ListAchivementData", engine::json::Json::array({nullptr})},
    {"event_data.dat", Form::Record, "/levelStates/0/level", 4},
    {"preferences.json", Form::Text, "/ints/MAX_ENERGY", 1e30},
    // Ids that no catalogue holds, and values of a record that play never makes.
    {"data.dat", Form::Record, "/levelStates/0/chapterId", -1},
    {"event_data.dat", Form::Record, "/levelStates/0",
     engine::json::Json::parse(R"({"chapterId":-2,"id":1,"level":2})")},
    {"data.dat", Form::Record, "/levelStates/0/id", 999},
    {"data.dat", Form::Record, "/machineStates/0/id", 99999},
    {"data.dat", Form::Record, "/ingredientStates/0/id", 99999},
    {"data.dat", Form::Record, "/itemStates/0/id", 99999},
    {"data.dat", Form::Record, "/achivementDatas/ListAchivementData",
     engine::json::Json::parse(R"([{"id":"Achivement_999","CurrentValue":0,"idDone":0}])")},
    {"data.dat", Form::Record, "/achievementProgressDatas/0/ID", 99999},
    {"data.dat", Form::Record, "/achievementProgressDatas/0/tiers/0", 123457},
    {"data.dat", Form::Record, "/achievementProgressDatas/0/typeAchievement", 3},
    {"data.dat", Form::Record, "/videoDailyTimeStamp", 1e300},
    {QUEST, Form::Text, "/tier", 0},
    {QUEST, Form::Text, "/tier", 99},
    {QUEST, Form::Text, "/messageType", -1},
    {QUEST, Form::Text, "/coinReward", -1},
    {QUEST, Form::Text, "/rewardThreshold", -1},
    {QUEST, Form::Text, "/questType", std::nullopt},
    {ITEM_QUEST, Form::Text, "/itemType", std::nullopt},
    {"preferences.json", Form::Text, "/ints/MAX_ENERGY", 2147483647},
    // A key with one letter changed: the flag is lost, and the key is none that the game writes.
    {"preferences.json", Form::Text, "/ints/HasShowDiceEvent", std::nullopt, WriteTwice<INTS, TYPO>},
    // A key written twice is read as its last value.
    {"data.dat", Form::Record, "", std::nullopt, WriteTwice<WHOLE, GOLD>},
    {"event_data.dat", Form::Record, "", std::nullopt, WriteTwice<WHOLE, GOLD>},
    {"preferences.json", Form::Text, "", std::nullopt, WriteTwice<INTS, MAX_ENERGY>},
    {QUEST, Form::Text, "", std::nullopt, WriteTwice<WHOLE, QUEST_COUNT>},
};

/// The file's JSON without the key, or with null there.
void LoseKey(engine::json::Json& tree, const LostKeys& file, bool isRemoved) {
    using Place = engine::json::Json::json_pointer;
    const Place place(isRemoved ? file.removed : file.nulled);
    isRemoved ? void(tree.at(place.parent_pointer()).erase(place.back())) : void(tree.at(place) = nullptr);
}

/// Plants the change in both copies of the file and has the commit record name them, as a tool that keeps the record
/// would leave them; returns what was planted.
std::string PlantInBothCopies(const fs::path& root, const std::string& name, Form form,
                              const std::function<void(engine::json::Json&)>& change,
                              void (*edit)(std::string& text) = nullptr) {
    const fs::path path = root / name;
    const std::string good = ReadFile(path).value();
    const bool isRecord = form == Form::Record;
    auto tree = engine::json::Json::parse(isRecord ? platform::DecodeStringRecord(good).value() : good);
    change(tree);
    std::string text = tree.dump();
    if (edit) edit(text);
    const std::string planted = isRecord ? EncodeStringRecord(text) : text;
    WriteFile(path, planted);
    WriteFile(path.string() + ".bak", planted);
    const fs::path commit = root / platform::DiskFiles::COMMIT_RECORD;
    auto record = engine::json::Json::parse(ReadFile(commit).value());
    record["files"][name] = platform::Sha256Hex(planted);
    WriteFile(commit, record.dump());
    return planted;
}

std::string PlantLossInBothCopies(const fs::path& root, const LostKeys& file, bool isRemoved) {
    return PlantInBothCopies(root, file.name, file.form,
                             [&](engine::json::Json& tree) { LoseKey(tree, file, isRemoved); });
}

/// Both variants of each row that has them.
template <class Body>
void ForEachLoss(std::span<const LostKeys> files, const Body& body) {
    for (const LostKeys& file : files) {
        for (const bool isRemoved : {true, false}) {
            const std::string& place = isRemoved ? file.removed : file.nulled;
            if (place.empty()) continue;
            SCOPED_TRACE(fmt::format("{} {} {}", file.name, place, isRemoved ? "removed" : "null"));
            body(file, isRemoved);
        }
    }
}

const DataFile CACHES[] = {
    // The ad quotas, timers for analytics and the ranking's rivals: losing them costs the player nothing.
    {"ads_data.dat", Fate::Rebuilt, Fate::Left, R"({"adsCollection":{"daily_offer":1}})",
     R"({"adsCollection":[{"adsName":"menuRewardRuby","adsCount":-2147483648,"adsTimeStamp":1e308}]})", Form::Record},
    {"pexa_time_play.dat", Fate::Rebuilt, Fate::Left, DURATION_WRONG_TYPES, DURATION_ABSURD},
    {"pexa_level_duration.dat", Fate::Rebuilt, Fate::Left, DURATION_WRONG_TYPES, DURATION_ABSURD},
    {"pexa_task_duration.dat", Fate::Rebuilt, Fate::Left, DURATION_WRONG_TYPES, DURATION_ABSURD},
    {"SuperCheftData.json",
     Fate::Rebuilt,
     Fate::Left,
     R"({"superChefNameData":5})",
     R"({"superChefNameData":[{"rank":-5,"point":2147483647,"ava":-1,"nameUserFake":"Zesty"},)"
     R"({"rank":99999,"point":-2147483648,"ava":99999,"nameUserFake":"You"}]})",
     Form::Text,
     {},
     Quiet::No,
     OPEN_THE_RANKING},
    // A new one is made, as on a new device.
    {"device/id", Fate::Rebuilt, Fate::Left, "", "", Form::Text, {}, Quiet::No, MakeTheDeviceId},
    // What the cross-promotion last heard from its server, and a picture that it downloaded.
    // Its numbers are only compared for equality with the server's, so none is out of range.
    {"ads_inhouse_data.dat",
     Fate::Rebuilt,
     Fate::Left,
     R"({"code":"ok","result":{}})",
     "",
     Form::Record,
     {},
     Quiet::No,
     SHOW_A_PROMOTION},
    {"promotions/4", Fate::Rebuilt, Fate::Left, "", "", Form::Text, {}, Quiet::No, SHOW_A_PROMOTION},
    // The same of the backend's house ads.
    {"pexa_ads_inhouse.dat", Fate::Rebuilt, Fate::Left, R"({"icon":5})", "", Form::Record, {}, Quiet::No, ShowAHouseAd},
    {"pexa_ads/wide.png", Fate::Rebuilt, Fate::Left, "", "", Form::Text, {}, Quiet::No, ShowAHouseAd},
    // A lost key or sealed file costs a new login.
    {"local/protected.key", Fate::Rebuilt, Fate::Left, "", "", Form::Text, {"protected storage"}},
    {"local/protected.dat", Fate::Rebuilt, Fate::Left, "", "", Form::Text, {"protected storage"}},

};

const DataFile RECORDS[] = {
    // What the stand-ins remember, as their servers would.
    {"store/pending.json", Fate::SetAside, Fate::Left, R"({"payments":"many","pending":{}})",
     R"({"payments":2147483647,"pending":[]})"},
    {"local/backend.json", Fate::SetAside, Fate::Left, R"({"used":"all"})", ""},
    // Its loss costs a login.
    {"cloud/signed_in_user.txt", Fate::Left, Fate::Left, "", "../data"},
    // The account's copy, which this signed-in device reads before it pushes its own.
    {"cloud/users/" + ACCOUNT + ".json",
     Fate::Left,
     Fate::Left,
     R"({"ClientID":5,"GameData":[]})",
     "",
     Form::Text,
     {"cloud copy"}},

    // Written by people, or by earlier versions of the game, and only read.
    {"remote_config.json",
     Fate::Left,
     Fate::Left,
     "[1,2,3]",
     R"({"customer_data":1e308,"energy_data":-2147483648})",
     Form::Text,
     {"remote configuration"}},
    {"SuperCheftDataPos.json",
     Fate::Left,
     Fate::Left,
     R"({"superChefNameData3":"x"})",
     R"({"superChefNameData3":[{"pos":{"x":1e308,"y":-1e308,"z":0}}]})",
     Form::Text,
     {"beyond the range of its field"},
     Quiet::No,
     OPEN_THE_RANKING},
    {LEGACY_TUTORIAL, Fate::Left, Fate::Left, R"({"isCompleted":"yes"})", ""},
    {"settings.ini",
     Fate::Left,
     Fate::Left,
     "offline = maybe\nbackend_login_retry = lots\n",
     "backend_login_retry = -99999999999999999999\nstand_in_store = -1e308\n",
     Form::Text,
     {},
     Quiet::OfContent},
};

const DataFile JOURNALS[] = {
    Journal("local/analytics.jsonl"),
    Journal("local/publisher.jsonl"),
    Journal("local/attribution.jsonl"),
    Journal("local/ads.jsonl"),
    Journal("local/backend.jsonl"),
    // The notifications that are due, which the stand-in writes afresh whenever they change.
    {.name = "local/notifications.jsonl",
     .ofDamage = Fate::Rebuilt,
     .ofObstacle = Fate::Rebuilt,
     .quiet = Quiet::Entirely},
};

class DamagedFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prepared.emplace();
        playtest::Driver driver({.dataDir = prepared->Path()});
        playtest::RunScript(driver, R"(
            progress 2_5
            include join_every_event
            home
            level 2_5
            include win_open_level
            home
            points 120
            set ruby 7
            tap ruby_counter
            buy buy_rubies_2
            until visible reward_panel
            back
            until not visible reward_panel
            home
            include open_gift_code
            type RUBY100
            tap gift_code_redeem
            tap reward_claim
            home
            include open_settings
            tap log_in
            until scene Loading
            home
            remote customer_data 50
            restart
            home
            open promotion 4
            tap creative_close)");
        ShowAHouseAd(driver);
        before = Progress::Now();
        driver.Shutdown();
        // As an earlier version of the game, or a person, would have left them.
        const fs::path root = prepared->Path();
        fs::copy_file(app::SourceFolder() / "assets/config/SuperCheftDataPos.json", root / "SuperCheftDataPos.json");
        WriteFile(root / LEGACY_TUTORIAL, R"({"isCompleted":false})");
        WriteFile(root / "settings.ini", "stand_in_ads = ok\n");
        WriteFile(root / "device/id", "0123456789abcdef0123456789abcdef");
    }

    static void TearDownTestSuite() { prepared.reset(); }

    /// Plants the damage in a copy of the prepared folder, plays a little, and checks what became of it.
    static void Check(const DataFile& file, Damage damage);
    /// Plants the loss of a key in both copies and in the commit record, and checks that the file counts as damaged.
    static void CheckLost(const LostKeys& file, bool isRemoved);
    /// Plants the change in the first copy alone, and checks that the second copy is taken.
    static void CheckRewritten(const Rewrite& rewrite);
    static void CheckRewrittenLoss(const LostKeys& file, bool isRemoved) {
        using Json = engine::json::Json;
        CheckRewritten({file.name, file.form, isRemoved ? file.removed : file.nulled,
                        isRemoved ? std::nullopt : std::optional<Json>(nullptr)});
    }
    /// Every damage that applies.
    static void CheckAll(std::span<const DataFile> files) {
        for (const DataFile& file : files) {
            for (const Damage damage : ALL_DAMAGE) {
                if ((damage == Damage::WrongTypes && file.wrongTypes.empty()) ||
                    (damage == Damage::Absurd && file.absurd.empty()) ||
                    (damage == Damage::LinkedFolder && FirstFolderOf(file.name).empty()))
                    continue;
                SCOPED_TRACE(fmt::format("{} {}", file.name, NameOf(damage)));
                Check(file, damage);
            }
        }
    }

    static std::optional<playtest::TemporaryFolder> prepared;
    static Progress before;
};

std::optional<playtest::TemporaryFolder> DamagedFiles::prepared;
Progress DamagedFiles::before;

void DamagedFiles::Check(const DataFile& file, Damage damage) {
    playtest::TemporaryFolder outside;
    const fs::path root = outside.Path() / "data";
    fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    WriteFile(outside.Path() / "outside.txt", "not the game's");
    const fs::path path = root / file.name;
    const fs::path elsewhere = outside.Path() / "elsewhere";
    const auto planted = Plant(root, file, damage, elsewhere);
    const auto linkedTo = fs::exists(elsewhere) ? std::optional(Snapshot(elsewhere)) : std::nullopt;
    // A link in place of the quests' folder stands in a place of the saves.
    const bool isQuestFolder = damage == Damage::LinkedFolder && FirstFolderOf(file.name) == FirstFolderOf(QUEST);
    const Fate fate = isQuestFolder ? Fate::Blocks : IsObstacle(damage) ? file.ofObstacle : file.ofDamage;
    // What stands in the way, and must be left as it is.
    const fs::path obstacle = damage == Damage::LinkedFolder ? root / FirstFolderOf(file.name) : path;

    Watchdog watchdog(damage == Damage::Pipe ? path : fs::path());
    std::atomic<bool> isLogged = false;
    const engine::log::Listener listener([&](engine::log::Level, const std::string& line) {
        const auto holds = [&](const std::string& part) { return line.find(part) != line.npos; };
        if (holds(file.name) || std::ranges::any_of(file.alsoLogged, holds)) isLogged = true;
        if (damage == Damage::LinkedFolder && holds(fmt::format("\"{}\" is a link", FirstFolderOf(file.name).string())))
            isLogged = true;
    });
    try {
        playtest::Driver driver({.dataDir = root});
        driver.afterFrame = [&](double) { watchdog.Beat(); };
        driver.AllowError(file.name);
        driver.AllowError("is a link");
        for (const std::string& part : file.alsoLogged) driver.AllowError(part);
        if (fate == Fate::Blocks) {
            playtest::RunScript(driver, "tap play\nuntil text cannot be opened");
            EXPECT_EQ(fs::symlink_status(obstacle).type(), TypeOf(damage)) << "the obstacle is left as it is";
            driver.Shutdown();
            fs::remove(obstacle);
            if (damage == Damage::LinkedFolder) fs::copy(elsewhere, obstacle, fs::copy_options::recursive);
            driver.Launch();
            playtest::RunScript(driver, "home");
            EXPECT_EQ(Progress::Now(), before);
        } else {
            playtest::RunScript(driver, "home");
            EXPECT_EQ(Progress::Now(), before);
            if (file.exercise) file.exercise(driver);
            playtest::RunScript(driver, "level 2_6\ninclude win_open_level\nrestart\nhome");
            const Progress after = Progress::Now();
            EXPECT_GT(after.gold, before.gold) << "the win after the damage is kept";
            EXPECT_GT(after.keys, before.keys);
            EXPECT_GE(after.ruby, before.ruby);
        }
        driver.Shutdown();
        const bool isQuiet = file.quiet == Quiet::Entirely || (file.quiet == Quiet::OfContent && !IsObstacle(damage));
        EXPECT_TRUE(isQuiet || isLogged) << "the damage is logged";
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    EXPECT_FALSE(watchdog.HasBitten()) << "the game stopped on the pipe";
    EXPECT_EQ(ReadFile(outside.Path() / "outside.txt"), "not the game's");
    if (linkedTo) {
        EXPECT_TRUE(Snapshot(elsewhere) == *linkedTo) << "nothing is changed outside the data folder";
    }
    if (damage == Damage::LinkedFolder) {
        if (fate != Fate::Blocks) {
            EXPECT_EQ(fs::symlink_status(obstacle).type(), fs::file_type::symlink) << "the link is left as it is";
        }
        return;
    }

    const auto now = ReadFile(path);
    switch (fate) {
        case Fate::SetAside:
            EXPECT_EQ(ReadFile(path.string() + ".bad"), planted) << "the damaged copy is kept";
            break;
        case Fate::Left:
            if (planted) {
                EXPECT_TRUE(now && now->starts_with(*planted)) << "the file is left as it is";
            } else if (damage == Damage::Folder || !now) {
                // A pipe or a link holds nothing, and may give way to a file.
                EXPECT_EQ(fs::symlink_status(path).type(), TypeOf(damage)) << "the obstacle is left as it is";
            }
            break;
        case Fate::Rebuilt:
            EXPECT_TRUE(now && now != planted) << "the cache is rebuilt";
            break;
        case Fate::Blocks:
            break;
    }
}

void DamagedFiles::CheckLost(const LostKeys& file, bool isRemoved) {
    playtest::TemporaryFolder outside;
    const fs::path root = outside.Path() / "data";
    fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const fs::path path = root / file.name;
    const auto record = engine::json::Json::parse(ReadFile(root / platform::DiskFiles::COMMIT_RECORD).value());
    ASSERT_TRUE(record["files"].contains(file.name));
    const std::string planted = PlantLossInBothCopies(root, file, isRemoved);

    std::atomic<bool> isLogged = false;
    const engine::log::Listener listener([&](engine::log::Level level, const std::string& line) {
        if (level != engine::log::Level::Info && line.find(file.name) != line.npos) isLogged = true;
    });
    try {
        playtest::Driver driver({.dataDir = root});
        driver.AllowError(file.name);
        playtest::RunScript(driver, "home\nrestart\nhome");
        // The rest of the player's progress is kept.
        if (file.name == "data.dat") {
            EXPECT_EQ(Progress::Now().gold, before.gold);
        }
        driver.Shutdown();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    EXPECT_TRUE(isLogged) << "the damage is logged";
    EXPECT_TRUE(ReadFile(path.string() + ".bad") == planted) << "the copy is kept aside as it was";
    std::string why;
    EXPECT_TRUE(IsWholeCopy(file.name, ReadFile(path).value_or(""), &why)) << "and is written again whole: " << why;
}

/// A file that reads is never started afresh, though it lost a key that every version writes: the key is read as its
/// default, and the file kept aside as it was.
TEST_F(DamagedFiles, AFileThatLostAKeyOfEveryVersionIsReadWithItsDefaultThoughItsRecordAgrees) {
    ForEachLoss(LOST_KEYS, CheckLost);
}

/// A tool that rewrote only the first copy of a file, and the commit record or not, leaving out a key that the game
/// always writes: the second copy still holds the player's last sound commit, and is what the game must go on from.
void DamagedFiles::CheckRewritten(const Rewrite& file) {
    // Without the commit record, it is as a copy that a person put there.
    for (const bool isRecordRewritten : {true, false}) {
        SCOPED_TRACE(isRecordRewritten ? "with the commit record" : "without the commit record");
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data", path = root / file.name;
        fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const std::string good = ReadFile(path).value();
        ASSERT_EQ(ReadFile(path.string() + ".bak"), good);
        const bool isRecord = file.form == Form::Record;
        auto tree = engine::json::Json::parse(isRecord ? platform::DecodeStringRecord(good).value() : good);
        const engine::json::Json::json_pointer lost(file.place);
        const auto kept = tree.at(lost);
        if (file.value) {
            tree.at(lost) = *file.value;
        } else if (!file.place.empty()) {
            tree.at(lost.parent_pointer()).erase(lost.back());
        }
        std::string text = tree.dump();
        if (file.edit) file.edit(text);
        const std::string planted = isRecord ? EncodeStringRecord(text) : text;
        WriteFile(path, planted);
        if (isRecordRewritten) {
            const fs::path commit = root / platform::DiskFiles::COMMIT_RECORD;
            auto record = engine::json::Json::parse(ReadFile(commit).value());
            record["files"][file.name] = platform::Sha256Hex(planted);
            WriteFile(commit, record.dump());
        }

        std::atomic<int> complaints = 0;
        const engine::log::Listener listener([&](engine::log::Level level, const std::string& line) {
            if (level >= engine::log::Level::Warning && line.find(file.name) != line.npos) ++complaints;
        });
        playtest::Driver driver({.dataDir = root});
        driver.AllowError(file.name);
        playtest::RunScript(driver, "home");
        EXPECT_GT(complaints.exchange(0), 0) << "the damage is logged";
        EXPECT_EQ(Progress::Now(), before) << "the second copy is taken";
        driver.Restart();
        playtest::RunScript(driver, "home");
        EXPECT_EQ(Progress::Now(), before);
        EXPECT_EQ(complaints.load(), 0) << "the second copy was committed, and the next start is quiet";
        driver.Shutdown();
        EXPECT_TRUE(ReadFile(path.string() + ".bad") == planted) << "what the tool left is kept";
        const auto now = ReadFile(path);
        EXPECT_TRUE(now && now == ReadFile(path.string() + ".bak"));
        const auto after = engine::json::Json::parse(
            isRecord ? platform::DecodeStringRecord(now.value_or("")).value_or("{}") : now.value_or("{}"));
        if (file.place.empty()) continue;
        // The game adds preferences as it plays, and loses none.
        const bool isKept =
            after.contains(lost) && (kept.is_object() ? after.at(lost).size() >= kept.size() : after.at(lost) == kept);
        EXPECT_TRUE(isKept) << lost << " was " << kept << ", and is "
                            << (after.contains(lost) ? after.at(lost) : engine::json::Json());
    }
}

TEST_F(DamagedFiles, AFileThatAToolRewroteWithoutAKeyGivesWayToItsSecondCopy) {
    ForEachLoss(LOST_KEYS, CheckRewrittenLoss);
}

TEST_F(DamagedFiles, AFileThatAToolRewroteWithoutAKeyThatTheLoadFillsInGivesWayToItsSecondCopy) {
    ForEachLoss(FILLED_KEYS, CheckRewrittenLoss);
}

TEST_F(DamagedFiles, ACopyWithAValueThatTheGameNeverWritesGivesWayToItsSecondCopy) {
    for (const Rewrite& rewrite : UNREACHABLE) {
        SCOPED_TRACE(fmt::format("{} {} {}{}", rewrite.name, rewrite.place,
                                 rewrite.value ? rewrite.value->dump() : rewrite.place.empty() ? "" : "removed",
                                 rewrite.edit ? ", a key written twice" : ""));
        CheckRewritten(rewrite);
    }
}

/// The rule holds nothing that the game writes for damage: every copy of every file of the saves, after play that
/// went through the events, a purchase, a gift code and a login, is whole.
TEST_F(DamagedFiles, EveryCopyThatTheGameWroteIsWhole) {
    const fs::path root = prepared->Path();
    std::vector<fs::path> copies;
    for (const char* name : {"data.dat", "event_data.dat", "preferences.json"}) {
        copies.insert(copies.end(), {root / name, root / (std::string(name) + ".bak")});
    }
    for (const auto& entry : fs::directory_iterator(root / FirstFolderOf(QUEST) / "Quests")) copies.push_back(entry);
    ASSERT_GT(copies.size(), 12u);
    for (const fs::path& copy : copies) {
        std::string why;
        EXPECT_TRUE(IsWholeCopy(copy.lexically_relative(root).string(), ReadFile(copy).value(), &why))
            << copy.lexically_relative(root) << ": " << why;
    }
}

/// The same key lost from both copies, and the record: with no whole copy left, the load fills in its default and
/// says so, and the file is played on from.
TEST_F(DamagedFiles, AKeyThatTheLoadFillsInIsReadAsItsDefaultWhenNoWholeCopyIsLeft) {
    ForEachLoss(FILLED_KEYS, [](const LostKeys& file, bool isRemoved) {
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data", path = root / file.name;
        fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const std::string planted = PlantLossInBothCopies(root, file, isRemoved);

        const std::string place = engine::json::Json::json_pointer(isRemoved ? file.removed : file.nulled).back();
        std::atomic<bool> isWarned = false;
        const engine::log::Listener listener([&](engine::log::Level level, const std::string& line) {
            const bool names = line.find(file.name) != line.npos && line.find(place) != line.npos;
            if (level == engine::log::Level::Warning && names && line.find("default") != line.npos) isWarned = true;
        });
        playtest::Driver driver({.dataDir = root});
        playtest::RunScript(driver, "home");
        driver.Shutdown();
        EXPECT_TRUE(isWarned) << "the default is named in the log";
        EXPECT_TRUE(ReadFile(path.string() + ".bad") == planted) << "the file is played on from, and kept as it was";
    });
}

/// The bytes of a file of the given form that holds the text.
std::string BytesOf(const std::string& text, Form form) {
    return form == Form::Record ? EncodeStringRecord(text) : text;
}

std::string WithReplaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return at == text.npos ? text : text.replace(at, from.size(), to);
}

/// No whole copy of a file is left, but one that the game's load reads. The start goes on from it, with what it lacks
/// at its default and what play never reaches brought into reach, keeps it aside as it was, and says so; what it
/// writes next is whole, and the start after that is quiet.
struct NoWholeCopy {
    const char* what;
    std::string name;
    Form form;
    /// Each copy made from the text that the game left in the file; none where the copy is removed. Both copies are
    /// the same when there is no second.
    std::optional<std::string> (*first)(const std::string& text, Form form);
    std::optional<std::string> (*second)(const std::string& text, Form form) = nullptr;
    /// Has the commit record name the first copy, as a tool that keeps it would.
    bool isNamed = false;
    const char* logged = "";  ///< said of the file at the start
    /// What the file that the game wrote next holds, against what it held before.
    void (*check)(const engine::json::Json& before, const engine::json::Json& written) = nullptr;
};

std::optional<std::string> CutShort(const std::string& text, Form form) {
    const std::string bytes = BytesOf(text, form);
    return bytes.substr(0, bytes.size() / 2);
}

std::optional<std::string> OutOfReach(const std::string& text, Form form) {
    auto tree = engine::json::Json::parse(text);
    tree["rank"] = 100;
    tree["gold"] = 1e30;
    tree["levelStates"][0]["level"] = 777777;
    return BytesOf(WithReplaced(tree.dump(), "777777", "99999999999999999999999"), form);
}

constexpr auto AS_BEFORE = [](const engine::json::Json& before, const engine::json::Json& written) {
    EXPECT_EQ(written["gold"], before["gold"]);
    EXPECT_EQ(written["ruby"], before["ruby"]);
    EXPECT_TRUE(written["levelStates"] == before["levelStates"]) << "the stars are kept";
};

const NoWholeCopy NO_WHOLE_COPY[] = {
    {"the first copy cut short, the second the record's with a space after the gold's colon", "data.dat", Form::Record,
     CutShort,
     [](const std::string& text, Form form) {
         return std::optional(BytesOf(WithReplaced(text, R"("gold":)", R"("gold": )"), form));
     },
     false, "data.dat", AS_BEFORE},
    {"the first copy cut short, the second the record's with the gold written twice", "data.dat", Form::Record,
     CutShort,
     [](const std::string& text, Form form) {
         const std::string gold = engine::json::Json::parse(text)["gold"].dump();
         return std::optional(
             BytesOf(WithReplaced(text, R"("gold":)" + gold, R"("gold":)" + gold + R"(,"gold":)" + gold), form));
     },
     false, "data.dat", AS_BEFORE},
    {"a save copied in alone without its levels", "data.dat", Form::Record,
     [](const std::string& text, Form form) {
         auto tree = engine::json::Json::parse(text);
         tree.erase("levelStates");
         return std::optional(BytesOf(tree.dump(), form));
     },
     [](const std::string&, Form) { return std::optional<std::string>(); }, false, "levelStates",
     [](const engine::json::Json& before, const engine::json::Json& written) {
         EXPECT_EQ(written["gold"], before["gold"]);
         EXPECT_EQ(written["ruby"], before["ruby"]);
         EXPECT_TRUE(written["machineStates"] == before["machineStates"]) << "the machines are kept";
     }},
    {"both copies at rank 100, a gold of 1e30 and a star beyond any number", "data.dat", Form::Record, OutOfReach,
     nullptr, true, "brought to",
     [](const engine::json::Json& before, const engine::json::Json& written) {
         EXPECT_EQ(written["rank"], core::DataController::TOP_RANK);
         EXPECT_EQ(written["gold"], std::numeric_limits<int>::max());
         EXPECT_EQ(written["levelStates"][0]["level"], core::MAX_STARS);
         EXPECT_EQ(written["ruby"], before["ruby"]);
     }},
    {"both copies of the event save with a star beyond any number", "event_data.dat", Form::Record,
     [](const std::string& text, Form form) {
         auto tree = engine::json::Json::parse(text);
         tree["levelStates"][0]["level"] = 777777;
         return std::optional(BytesOf(WithReplaced(tree.dump(), "777777", "99999999999999999999999"), form));
     },
     nullptr, true, "brought to",
     [](const engine::json::Json& before, const engine::json::Json& written) {
         EXPECT_EQ(written["levelStates"][0]["level"], core::MAX_STARS);
         EXPECT_EQ(written["levelStates"].size(), before["levelStates"].size());
     }},
    {"the preferences cut short, their second copy with a space after a colon", "preferences.json", Form::Text,
     CutShort,
     [](const std::string& text, Form form) {
         return std::optional(BytesOf(WithReplaced(text, R"("ints":)", R"("ints": )"), form));
     },
     false, "preferences.json",
     [](const engine::json::Json& before, const engine::json::Json& written) {
         for (const auto& [key, value] : before["ints"].items()) EXPECT_TRUE(written["ints"].contains(key)) << key;
     }},
    {"a quest cut short, its second copy with a count below 0", QUEST, Form::Text, CutShort,
     [](const std::string& text, Form form) {
         auto tree = engine::json::Json::parse(text);
         tree["count"] = -5;
         return std::optional(BytesOf(tree.dump(), form));
     },
     false, "brought to",
     [](const engine::json::Json& before, const engine::json::Json& written) {
         EXPECT_EQ(written["count"], 0);
         EXPECT_EQ(written["isClaimed"], before["isClaimed"]);
     }},
};

TEST_F(DamagedFiles, AFileThatReadsIsTakenWhenNoWholeCopyIsLeft) {
    for (const NoWholeCopy& row : NO_WHOLE_COPY) {
        SCOPED_TRACE(row.what);
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data", path = root / row.name;
        fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const std::string good = ReadFile(path).value();
        const std::string text = row.form == Form::Record ? platform::DecodeStringRecord(good).value() : good;
        const auto first = row.first(text, row.form);
        const auto second = row.second ? row.second(text, row.form) : first;
        for (const auto& [place, bytes] : {std::pair(path, first), {path.string() + ".bak", second}}) {
            bytes ? WriteFile(place, *bytes) : void(fs::remove(place));
        }
        if (row.isNamed) {
            const fs::path commit = root / platform::DiskFiles::COMMIT_RECORD;
            auto record = engine::json::Json::parse(ReadFile(commit).value());
            record["files"][row.name] = platform::Sha256Hex(first.value());
            WriteFile(commit, record.dump());
        }
        // The one that reads.
        const std::string reads = ReadFile(path.string() + ".bak") ? *second : *first;

        std::atomic<int> said = 0, complaints = 0;
        const engine::log::Listener listener([&](engine::log::Level level, const std::string& line) {
            if (level < engine::log::Level::Warning) return;
            if (line.find(row.name) != line.npos || line.find(fs::path(row.name).filename().string()) != line.npos) {
                ++complaints;
                if (line.find(row.logged) != line.npos) ++said;
            }
        });
        playtest::Driver driver({.dataDir = root});
        driver.AllowError(row.name);
        driver.AllowError("commit record");
        playtest::RunScript(driver, "home\nwait 1");
        EXPECT_GT(said.load(), 0) << "the log says what was filled in or brought into reach";
        EXPECT_EQ(Progress::Now().ruby, before.ruby) << "the player's progress is kept";
        driver.Restart();
        complaints = 0;
        playtest::RunScript(driver, "home\nwait 1");
        driver.Shutdown();
        EXPECT_EQ(complaints.load(), 0) << "what the start wrote was whole, and the next one is quiet";

        const auto now = ReadFile(path);
        ASSERT_TRUE(now);
        std::string why;
        EXPECT_TRUE(IsWholeCopy(row.name, *now, &why)) << why;
        const auto written = engine::json::Json::parse(
            row.form == Form::Record ? platform::DecodeStringRecord(*now).value_or("null") : *now);
        row.check(engine::json::Json::parse(text), written);
        // Kept aside as it was, beside the file.
        bool isKept = false;
        for (const auto& entry : fs::directory_iterator(path.parent_path())) {
            const std::string name = entry.path().filename().string();
            isKept |= name.starts_with(path.filename().string()) && name.find(".bad") != name.npos &&
                      ReadFile(entry.path()) == reads;
        }
        EXPECT_TRUE(isKept || IsWholeCopy(row.name, reads)) << "the copy that was taken is kept as it was";
    }
}

/// The same value in both copies, which the record names: with no whole copy left, it is read as the nearest one that
/// play reaches, the copy is kept aside as it was, and what the game writes next is whole.
TEST_F(DamagedFiles, AValueThatTheGameNeverWritesIsBroughtIntoReachWhenNoWholeCopyIsLeft) {
    for (const Rewrite& rewrite : UNREACHABLE) {
        SCOPED_TRACE(
            fmt::format("{} {} {}", rewrite.name, rewrite.place, rewrite.value ? rewrite.value->dump() : "removed"));
        // A key that no row names is kept as it stands, for it may be one that the game sets and the table lacks; so
        // the file cannot be made whole.
        if (rewrite.place == "/ints/HasShowDiceEvent") continue;
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data", path = root / rewrite.name;
        fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const auto change = [&](engine::json::Json& tree) {
            if (rewrite.place.empty()) return;
            const engine::json::Json::json_pointer place(rewrite.place);
            rewrite.value ? void(tree.at(place) = *rewrite.value) : void(tree.at(place.parent_pointer()).erase(place.back()));
        };
        const std::string planted = PlantInBothCopies(root, rewrite.name, rewrite.form, change, rewrite.edit);
        playtest::Driver driver({.dataDir = root});
        driver.AllowError(rewrite.name);
        playtest::RunScript(driver, "home\nrestart\nhome");
        driver.Shutdown();
        EXPECT_TRUE(ReadFile(path.string() + ".bad") == planted) << "the copy is kept aside as it was";
        std::string why;
        EXPECT_TRUE(IsWholeCopy(rewrite.name, ReadFile(path).value_or(""), &why)) << why;
        EXPECT_FALSE(fs::exists(path.string() + ".bad2")) << "and only once";
    }
}

/// A save copied in by the player, as from another computer: what the commit record names is not in it, and no
/// unfinished commit explains it. The file manager kept its time from long ago, which says nothing.
struct CopiedIn {
    const char* what;
    bool isBroken;  ///< not whole, so that it is damage after all
    /// What else became of it on the way, in its JSON.
    void (*change)(engine::json::Json& save) = nullptr;
    bool isCutShort = false;
    /// Made at the same time as the save that the record names: that one with a few bytes changed, and so damage.
    bool isSameSave = false;
};

const CopiedIn COPIED_IN[] = {
    {"a whole save, further on, from another data folder", false},
    {"the same, cut short", true, nullptr, true},
    // No version of the game writes a balance below 0.
    {"the same, with a negative gold", true, [](engine::json::Json& save) { save["gold"] = -1; }},
    {"the same, with a negative ruby", true, [](engine::json::Json& save) { save["ruby"] = -1; }},
    {"the same, with a negative energy", true, [](engine::json::Json& save) { save["energy"] = -1; }},
    // A key that the game always writes, deep inside, is gone: a tool rewrote the file.
    {"the same, with a machine's level null", true,
     [](engine::json::Json& save) { save["machineStates"][0]["level"] = nullptr; }},
    {"the same, with a level's id removed", true, [](engine::json::Json& save) { save["levelStates"][0].erase("id"); }},
    // The two records that a save which never set them may leave out, whole or in part.
    {"the same, without the records that may be left out", false,
     [](engine::json::Json& save) {
         save.erase("achivementDatas");
         save["profileDatas"].erase("fullName");
         save["profileDatas"]["totalWin"] = nullptr;
     }},
    // A whole save, but made at the same time as the one that the record names: that one with a digit flipped.
    {"the save that the record names, with 1000 more gold and a star of 1 made 0", true,
     [](engine::json::Json& save) {
         for (auto& level : save["levelStates"]) {
             if (level["level"] == 1) {
                 level["level"] = 0;
                 return;
             }
         }
         ADD_FAILURE() << "no level has one star";
     },
     false, true},
    // Two lists that a save may leave unset, which the load reads as empty.
    {"the same, without the collection of customers and the restaurants' rewards", false,
     [](engine::json::Json& save) {
         save.erase("customerCollection");
         save.erase("restaurantRewardRecords");
     }},
    {"the same, with both null", false,
     [](engine::json::Json& save) { save["customerCollection"] = save["restaurantRewardRecords"] = nullptr; }},
};

TEST_F(DamagedFiles, ASaveThatThePlayerCopiedInIsTakenUnlessItIsBroken) {
    constexpr int FURTHER = 1000;
    for (const CopiedIn& copied : COPIED_IN) {
        SCOPED_TRACE(copied.what);
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data", path = root / "data.dat";
        fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        auto save = engine::json::Parse<core::GameData>(*platform::DecodeStringRecord(ReadFile(path).value()));
        save->gold += FURTHER;
        if (!copied.isSameSave) save->SaveTime /= 2;  // saved on another computer, whose clock is behind
        std::string text = engine::json::Write(*save);
        if (copied.change) {
            auto tree = engine::json::Json::parse(text);
            copied.change(tree);
            text = tree.dump();
        }
        std::string bytes = EncodeStringRecord(text);
        if (copied.isCutShort) bytes.resize(bytes.size() - 40);
        WriteFile(path, bytes);
        fs::last_write_time(path, fs::file_time_type{});

        bool isTaken = false;
        const engine::log::Listener listener([&](engine::log::Level, const std::string& line) {
            isTaken |= line.find("\"data.dat\" is not what the last commit left, but a whole file") != line.npos;
        });
        playtest::Driver driver({.dataDir = root});
        driver.AllowError("data.dat");
        playtest::RunScript(driver, "home");
        EXPECT_EQ(Progress::Now().gold, before.gold + (copied.isBroken ? 0 : FURTHER));
        EXPECT_EQ(isTaken, !copied.isBroken) << "the log says so";
        if (copied.isBroken) {
            EXPECT_EQ(Progress::Now(), before);
        }
        driver.Restart();
        playtest::RunScript(driver, "home");
        EXPECT_EQ(Progress::Now().gold, before.gold + (copied.isBroken ? 0 : FURTHER)) << "and it was committed";
        driver.Shutdown();
        // What it replaced, or the broken file, is kept.
        EXPECT_TRUE(ReadFile(root / (copied.isBroken ? "data.dat.bad" : "data.dat.bak.bad")));
        if (copied.isBroken) {
            EXPECT_TRUE(ReadFile(root / "data.dat.bad") == bytes);
        }
    }
}

/// A save that a player put alone into an empty data folder, at 1-5 with 500 gold and 33 rubies, which never set the
/// collection of customers or the restaurants' rewards: it is what they play on from, and nothing is set aside.
TEST_F(DamagedFiles, ASaveCopiedInAloneWithoutTheListsThatMayBeUnsetIsTaken) {
    for (const bool isNull : {false, true}) {
        SCOPED_TRACE(isNull ? "null" : "left out");
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data";
        fs::create_directories(root);
        const auto good = platform::DecodeStringRecord(ReadFile(prepared->Path() / "data.dat").value());
        auto save = engine::json::Json::parse(good.value());
        save["gold"] = 500;
        save["ruby"] = 33;
        for (auto& level : save["levelStates"]) {
            level["level"] = level["chapterId"] == 1 && level["id"] < 5 ? 3 : 0;
        }
        for (const char* list : {"customerCollection", "restaurantRewardRecords"}) {
            isNull ? void(save[list] = nullptr) : void(save.erase(list));
        }
        WriteFile(root / "data.dat", EncodeStringRecord(save.dump()));

        playtest::Driver driver({.dataDir = root});
        playtest::RunScript(driver, "home");
        EXPECT_EQ(Progress::Now().gold, 500);
        EXPECT_EQ(Progress::Now().ruby, 33);
        EXPECT_EQ(core::Data().GetLevelState(1, 4), 3);
        EXPECT_EQ(core::Data().GetLevelState(1, 5), 0);
        driver.Restart();
        playtest::RunScript(driver, "home");
        EXPECT_EQ(Progress::Now().gold, 500) << "and it was committed";
        driver.Shutdown();
        EXPECT_FALSE(fs::exists(root / "data.dat.bad")) << "nothing is set aside";
    }
}

/// Commit records that no commit writes. Every commit names the save, which is never removed, and names no file of the
/// data folder that is not one of the saves: such a record is damaged and asks for nothing, so that no file of the
/// saves is removed on its word, and no other file is taken for one of them.
struct DamagedRecord {
    const char* what;
    /// The record, made from the one that the last commit wrote.
    std::string (*record)(engine::json::Json last);
    /// Where a kill between the renames of a first commit left only the save's second copy.
    bool isSaveOnlyInItsSecondCopy = false;
};

const DamagedRecord DAMAGED_RECORDS[] = {
    {"no files", [](engine::json::Json) -> std::string { return R"({"files":{}})"; }},
    {"null files", [](engine::json::Json) -> std::string { return R"({"files":null})"; }},
    {"nothing", [](engine::json::Json) -> std::string { return "{}"; }},
    {"without the save or the quests, which has only its second copy",
     [](engine::json::Json last) {
         auto& files = last["files"];
         for (auto file = files.begin(); file != files.end();) {
             file = file.key() == "data.dat" || file.key().starts_with(FirstFolderOf(QUEST).string())
                        ? files.erase(file)
                        : std::next(file);
         }
         return last.dump();
     },
     true},
    {"with a file that is none of the saves",
     [](engine::json::Json last) {
         last["files"]["ads_data.dat"] = platform::Sha256Hex("not what the file holds");
         return last.dump();
     }},
};

TEST_F(DamagedFiles, ACommitRecordThatNoCommitWritesIsDamagedAndRemovesNothing) {
    for (const DamagedRecord& damaged : DAMAGED_RECORDS) {
        SCOPED_TRACE(damaged.what);
        playtest::TemporaryFolder folder;
        const fs::path root = folder.Path() / "data";
        fs::copy(prepared->Path(), root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const auto quests = Snapshot(root / FirstFolderOf(QUEST));
        ASSERT_TRUE(quests.contains(fs::path(QUEST).lexically_relative(FirstFolderOf(QUEST)).string()));
        const auto counts = ReadFile(root / "ads_data.dat");
        ASSERT_TRUE(counts);
        const fs::path commit = root / platform::DiskFiles::COMMIT_RECORD;
        const std::string text = damaged.record(engine::json::Json::parse(ReadFile(commit).value()));
        WriteFile(commit, text);
        if (damaged.isSaveOnlyInItsSecondCopy) fs::remove(root / "data.dat");

        playtest::Driver driver({.dataDir = root});
        driver.AllowError("commit record");
        playtest::RunScript(driver, "home");
        EXPECT_EQ(Progress::Now(), before);
        driver.Shutdown();
        EXPECT_EQ(ReadFile(commit.string() + ".bad"), text) << "the record is kept aside";
        // The game may add quests as it plays, and removes none.
        const auto now = Snapshot(root / FirstFolderOf(QUEST));
        for (const auto& [name, bytes] : quests) {
            EXPECT_TRUE(now.contains(name) && now.at(name) == bytes) << name << " is removed or drawn again";
        }
        EXPECT_FALSE(fs::exists(root / "ads_data.dat.bad") || fs::exists(root / "ads_data.dat.bak"))
            << "the video counts are not taken for a file of the saves";
    }
}

TEST_F(DamagedFiles, SavesComeBackFromTheirSecondCopyOrKeepTheGameFromStarting) {
    CheckAll(SAVES);
}

TEST_F(DamagedFiles, CachesAreMadeAfresh) {
    CheckAll(CACHES);
}

TEST_F(DamagedFiles, OtherRecordsAreSetAsideOrLeftAsTheyAre) {
    CheckAll(RECORDS);
}

TEST_F(DamagedFiles, JournalsOfTheStandInsNeverHoldTheGameUp) {
    CheckAll(JOURNALS);
}

// The lock that keeps a second copy of the game off the data folder.
TEST(DataFolderLock, OutlastsItsFileAndFollowsNoLink) {
    const playtest::TemporaryFolder outside;
    const fs::path root = outside.Path() / "data";
    fs::create_directories(root);
    fs::create_symlink(outside.Path() / "target", root / "lock");
    {
        const platform::DataFolderLock first(root);
        EXPECT_FALSE(fs::exists(outside.Path() / "target")) << "nothing is made outside the data folder";
        EXPECT_THAT(first.Note(), testing::HasSubstr("it is a link"));
        EXPECT_THROW(platform::DataFolderLock{root}, platform::FolderInUse);
    }
    fs::remove(root / "lock");
    const platform::DataFolderLock first(root);
    fs::remove(root / "lock");
    EXPECT_THROW(platform::DataFolderLock{root}, platform::FolderInUse) << "removing the file lets go of nothing";
}

}  // namespace
