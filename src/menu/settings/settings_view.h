#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/scroll_view.h"

namespace menu {

/// The developers' tools.
struct TestGroupView {
    engine::Ref<engine::Button> clearData, addRuby, removeRuby, resetFlashSale, playLevel;
    engine::Ref<engine::TextInput> chapterInf, levelInf;
};

struct SettingsView {
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Toggle> music, sfx, vibration;
    engine::Ref<engine::Button> language, rateUs, contact, store, privacy, giftCode;
    engine::Ref<engine::Button> logIn, logOut, saveProgress, deleteAccount;
    engine::Ref<engine::Text> textLanguage, version;
    engine::Ref<engine::Object> newVersionNotification, testGroup;
    TestGroupView tests;
};

struct LanguagesView {
    /// Three rows show at a time, so the last row is one pitch down.
    static constexpr float ROW_PITCH = 168;

    engine::Ref<engine::Button> close;
    engine::Ref<engine::ScrollView> list;
    /// In the order of `engine::LANGUAGES`.
    std::vector<engine::Ref<engine::Toggle>> toggles;
};

SettingsView BuildSettingsView(engine::Object& root);
LanguagesView BuildLanguagesView(engine::Object& root);

}  // namespace menu
