#pragma once

/// What the core services ask of later folders. Each is implemented by a component and found with `engine::Find`;
/// when there is none, the step is skipped.
namespace core {

class GameData;

/// Registers the message-triggered tutorials once the data is loaded.
class GameEventHost {
public:
    virtual ~GameEventHost() = default;
    virtual void InitiateGameEvent() = 0;
};

/// Holds back the purchases that complete before there is a save to credit them to.
class PurchaseQueue {
public:
    virtual ~PurchaseQueue() = default;
    virtual void ReleasePurchases() = 0;
};

/// Schedules the local notifications, after loading and at quit.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void SetUpNotification() = 0;
};

/// Takes the ad settings of the player's segment whenever they are loaded.
class AdPolicy {
public:
    virtual ~AdPolicy() = default;
    virtual void InitAds() = 0;
};

/// The analytics steps of the start-up.
class AnalyticsStarter {
public:
    virtual ~AnalyticsStarter() = default;
    virtual void InitPublisherSdk() = 0;
    /// After the remote configuration was fetched.
    virtual void SetUserProperty() = 0;
};

/// The level being played, for as long as its scene is there. What would take the player's eyes or hands off it, or
/// change the save under it, waits until it has gone.
class PlayedLevel {
public:
    virtual ~PlayedLevel() = default;
};

/// Asks the player which save to keep. It answers with `DatabaseController::ProgressAfterLogin` or `DeclineAccount`.
class AccountChooser {
public:
    virtual ~AccountChooser() = default;
    virtual void ShowAccountChoice(const GameData& localData, const GameData& remoteData) = 0;
};

}  // namespace core
