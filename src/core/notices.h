#pragma once

#include <string>

#include "core/ui_view.h"
#include "engine/localization.h"

/// The small panels that the core services show on their own, over whatever scene is open.
namespace core {

/// A picture, a sentence and an OK button.
class NoticePanel : public UIView {
public:
    struct Content {
        std::string name;
        engine::Caption title;
        std::string picture;
        engine::Caption message;
    };

    static NoticePanel& Spawn(const Content& content);

    void OnClickClose() { Close(); }
    void OnHide() override { OnClickClose(); }
};

namespace InternetWaringPanel {
/// Says that the device is offline.
NoticePanel& Spawn();
}  // namespace InternetWaringPanel

/// Says that the progress cannot be saved just now, and that the game keeps trying.
NoticePanel& SpawnSaveFailedNotice();

/// A spinner that swallows taps and the back key, and survives scene changes until it is destroyed.
engine::Object& SpawnBusyOverlay(std::string name);

}  // namespace core
