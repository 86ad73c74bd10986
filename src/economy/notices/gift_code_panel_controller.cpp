#include "economy/notices/gift_code_panel_controller.h"

#include <fmt/format.h>

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "core/ui_controller.h"
#include "economy/rewards/reward.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/backend/pexa_controller.h"

namespace economy {

using namespace engine::literals;

namespace {

constexpr int MAX_FAILURES = 5;
constexpr std::size_t MAX_ERROR_CHARACTERS = 200;
constexpr std::size_t MAX_ITEMS = 32;
constexpr float CLOSING_SECONDS = 0.4f;

constexpr std::size_t MAX_REFUSED_NAMED = 5;

/// Anything of the item catalogue, and whatever else a reward may hold: currencies, minutes, the energy cap, skins.
bool IsGrantable(int id) {
    return core::Data().GetItemDataById(id) || id == core::RewardId::Gold || id == core::RewardId::Ruby ||
           IsMinutes(id) || IsUnlock(id);
}

/// Whatever the server says, a gift takes nothing away, holds nothing that the game does not know, and grants no more
/// of each thing than any real reward, however many of its entries name that thing.
Reward GiftReward(const GiftPack& gift) {
    const std::int64_t most = std::max(platform::GetSettings().Number("largest_outside_grant"), 0);
    std::vector<std::pair<int, std::int64_t>> totals;
    const auto add = [&](int id, int amount) {
        if (amount <= 0) return;
        auto found = std::ranges::find(totals, id, &std::pair<int, std::int64_t>::first);
        if (found == totals.end()) found = totals.insert(totals.end(), {id, 0});
        found->second = std::min(found->second + amount, most);
    };
    add(core::RewardId::Gold, gift.GoldAmount);
    add(core::RewardId::Ruby, gift.RubyAmount);
    add(core::RewardId::UnlimitedEnergy, gift.UnlimitedEnergyTime);
    std::vector<int> refused;
    for (std::size_t i = 0; i < std::min(gift.ItemId.size(), gift.ItemAmount.size()); ++i) {
        const int id = gift.ItemId[i];
        if (IsGrantable(id)) {
            add(id, gift.ItemAmount[i]);
        } else if (refused.size() < MAX_REFUSED_NAMED && std::ranges::count(refused, id) == 0) {
            refused.push_back(id);
        }
    }
    if (!refused.empty())
        engine::log::Warning("A gift code names ids that are no item, and they are left out: {}",
                             fmt::join(refused, ", "));

    Reward reward;
    for (const auto& [id, total] : totals) reward.With(id, int(total));
    if (reward.items.size() > MAX_ITEMS) reward.items.resize(MAX_ITEMS);
    return reward;
}

}  // namespace

void GiftPack::Describe(engine::json::Fields& field) {
    field("RubyAmount", RubyAmount)("GoldAmount", GoldAmount)("UnlimitedEnergyTime", UnlimitedEnergyTime);
    field("ItemId", ItemId)("ItemAmount", ItemAmount)("IsRemoveAds", IsRemoveAds);
}

GiftCodePanelController& GiftCodePanelController::Spawn(engine::Object& parent) {
    return ui::AddPanel<GiftCodePanelController>(parent, "gift_code_panel");
}

void GiftCodePanelController::OnCreate() {
    view = BuildGiftCodeView(GetObject());
    view.claimBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    view.giftCodeIf->onSubmit.Connect(*this, [this](const std::string&) { OnClickClaim(); });
    view.dismissBtn->onClick.Connect(*this, [this] { OnClickCloseFailLayer(); });
    view.closeBtn->onClick.Connect(*this, [this] { OnHide(); });
    Open();
}

void GiftCodePanelController::OnClickClaim() {
    if (!IsOpen() || view.processingLayer->IsActiveSelf() || view.failLayer->IsActiveSelf()) return;
    if (!platform::GetDevice().IsOnline()) return core::UIController::Instance().SpawnInternetWarning();
    if (view.giftCodeIf->Value().empty()) return;
    // The backend spends a code as it answers, and while the saves cannot land its gift would be lost at quit.
    if (!core::Data().HasSaved()) return ShowFailure("gift_code_not_saved"_tr);

    view.processingLayer->SetActive(true);
    services::PexaController::Instance().RedeemGiftCode<GiftPack>(
        view.giftCodeIf->Value(), [panel = engine::Ref(*this)](const GiftPack& gift) { OnCheckSuccess(panel, gift); },
        Guarded([this](const std::string& error) { OnCheckFail(error); }));
}

void GiftCodePanelController::OnCheckSuccess(engine::Ref<GiftCodePanelController> panel, const GiftPack& gift) {
    if (panel) panel->OnHide();
    if (gift.IsRemoveAds) core::Data().SetRemoveAds(1);
    ShowReward(GiftReward(gift));
    // The backend has spent the code already, so the grant lands in this frame's commit rather than in a later one.
    core::Data().FlushSave();
}

void GiftCodePanelController::OnCheckFail(const std::string& error) {
    ++checkCount;
    ShowFailure(engine::EncodeUtf8(engine::DecodeUtf8(engine::StripTags(error)).substr(0, MAX_ERROR_CHARACTERS)));
}

void GiftCodePanelController::ShowFailure(engine::Caption text) {
    view.processingLayer->SetActive(false);
    view.logTxt->Set(std::move(text));
    SetActive(view.closeBtn, false);
    view.failLayer->SetActive(true);
    core::PlaySfx("error");
}

void GiftCodePanelController::OnClickCloseFailLayer() {
    if (checkCount >= MAX_FAILURES) return OnHide();
    SetActive(view.closeBtn, true);
    view.failLayer->SetActive(false);
}

void GiftCodePanelController::OnHide() {
    Close(CLOSING_SECONDS);
}

}  // namespace economy
