#include "economy/notices/gift_code_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/ui_controller.h"
#include "economy/rewards/reward.h"
#include "engine/string_tools.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/backend/pexa_controller.h"

namespace economy {

namespace {

constexpr int MAX_FAILURES = 5;
constexpr std::size_t MAX_ERROR_CHARACTERS = 200;
constexpr std::size_t MAX_ITEMS = 32;
constexpr float CLOSING_SECONDS = 0.4f;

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

    view.processingLayer->SetActive(true);
    services::PexaController::Instance().RedeemGiftCode<GiftPack>(
        view.giftCodeIf->Value(), [panel = engine::Ref(*this)](const GiftPack& gift) { OnCheckSuccess(panel, gift); },
        Guarded([this](const std::string& error) { OnCheckFail(error); }));
}

void GiftCodePanelController::OnCheckSuccess(engine::Ref<GiftCodePanelController> panel, const GiftPack& gift) {
    if (panel) panel->OnHide();
    if (gift.IsRemoveAds) core::Data().SetRemoveAds(1);
    // Whatever the server says, a gift takes nothing away, grants no more than any real reward and fits the popup.
    const int most = std::max(platform::GetSettings().Number("largest_outside_grant"), 0);
    const auto capped = [most](int amount) { return std::clamp(amount, 0, most); };
    Reward reward{.gold = capped(gift.GoldAmount),
                  .ruby = capped(gift.RubyAmount),
                  .energyMinutes = capped(gift.UnlimitedEnergyTime)};
    reward.WithItems(gift.ItemId, gift.ItemAmount);
    std::erase_if(reward.items, [](const core::ItemsPack& item) { return item.itemQuantity <= 0; });
    for (core::ItemsPack& item : reward.items) item.itemQuantity = capped(item.itemQuantity);
    if (reward.items.size() > MAX_ITEMS) reward.items.resize(MAX_ITEMS);
    ShowReward(reward);
}

void GiftCodePanelController::OnCheckFail(const std::string& error) {
    const std::string shown =
        engine::EncodeUtf8(engine::DecodeUtf8(engine::StripTags(error)).substr(0, MAX_ERROR_CHARACTERS));
    ++checkCount;
    view.processingLayer->SetActive(false);
    view.logTxt->Set(shown);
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
