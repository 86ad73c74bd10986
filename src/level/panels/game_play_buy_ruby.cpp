/*
 * Fills the ruby shop over a level and credits the rubies bought through it. Opening it builds the
 * widgets, picks the first pack from the player's class level and hands each card slot to the
 * `RubyPackSeller`. A purchase comes back through `ShowRewardPanel`, which credits and then shows
 * the popup, or through `BuyRubyBtnController::OnClick`, which credits and closes its panel. Both
 * go through `CreditRubies`, so balance, flow log and save stay together.
 */
#include "level/panels/game_play_buy_ruby.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "level/collaborators.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace level {
namespace {

using core::Data;
using services::APIController;

constexpr const char* FULL_SHOP_IN_GAME = "shop_full_ingame";
constexpr float SHOP_CLOSE_SECONDS = 0.48f;
constexpr int PACKS_IN_ONE_ROW = 2, PACKS_IN_TWO_ROWS = 4;

// The save comes last, so it is requested after the balance has changed.
void CreditRubies(int amount) {
    Data().AddRuby(amount);
    services::LogRubyFlow(services::FlowType::Source, FULL_SHOP_IN_GAME, amount);
    Data().SaveData(true);
}

}  // namespace

GamePlayBuyRuby& GamePlayBuyRuby::Spawn(engine::Object& parent) {
    return ui::AddPanel<GamePlayBuyRuby>(parent, "ruby_shop");
}

void GamePlayBuyRuby::OnCreate() {
    view = BuildRubyShopView(GetObject());
    rewardPanel = view.rewardPanel->Add<ui::Panel>();
    rewardPanel->appearSound = "reward";
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.more->onClick.Connect(*this, [this] { OnClickMoreShop(); });
    view.claim->onClick.Connect(*this, [this] { OnClickClaimRubyIAP(); });

    // The more a segment has paid, the larger the packs that it sees first.
    const int playerClassLevel = core::PlayerClassifyController::Instance().GetPlayerClassifyLevel();
    const bool inTwoRows = !Data().IsShowShop;
    // Class level 3 starts at pack 2, while levels 0 and 1 both start at pack 0.
    ShowPacks(std::max(playerClassLevel - 1, 0), inTwoRows ? PACKS_IN_TWO_ROWS : PACKS_IN_ONE_ROW, inTwoRows, true);
    Open();
}

void GamePlayBuyRuby::OnUpdate() {
    view.rubyText->Set(Data().Ruby());
}

void GamePlayBuyRuby::ShowPacks(int first, int count, bool inTwoRows, bool isMiniShop) {
    auto* seller = engine::Find<RubyPackSeller>();
    const int available = seller ? seller->RubyPackCount() : 0;
    // Without a seller nothing is available, so the count becomes 0 and the loop below never
    // reaches the null pointer.
    count = std::min(count, available);
    // Pulls the start back so that no slot stays empty: of 6 packs, a start of 5 with a count of 4
    // becomes 2, which shows packs 2 to 5.
    first = std::min(first, available - count);

    view.packs->DestroyChildren();
    for (int i = 0; i < count; ++i)
        seller->BuildRubyCard(AddRubyCell(*view.packs, i, count, inTwoRows), first + i, isMiniShop);
    view.unavailable->SetActive(count == 0);
    engine::SetActive(view.more, count < available);
}

void GamePlayBuyRuby::OnClickMoreShop() {
    // `ShowPacks` cuts the huge count down to what is available, which also hides the button for
    // more.
    ShowPacks(0, std::numeric_limits<int>::max(), true, false);
}

void GamePlayBuyRuby::ShowMoreShop() {
    AfterReal(0.25f, [this] { OnClickMoreShop(); });
}

void GamePlayBuyRuby::ShowRewardPanel(int ruby) {
    if (ruby <= 0) return;
    // Credited before the popup appears, so closing the popup or the shop early loses nothing;
    // claiming only closes them.
    CreditRubies(ruby);
    APIController::Instance().LogEventEarnRuby(ruby, "reward");
    view.rewardAmount->Set(ruby);
    rewardPanel->Appear();
}

void GamePlayBuyRuby::OnClickClaimRubyIAP() {
    if (!rewardPanel->IsOpen()) return;
    HideRewardPopup();
    OnHide();
}

void GamePlayBuyRuby::HideRewardPopup() {
    rewardPanel->Disappear(CLOSE_SECONDS, ui::Fate::Hide);
}

void GamePlayBuyRuby::OnHide() {
    if (rewardPanel->IsOpen()) HideRewardPopup();
    Close(SHOP_CLOSE_SECONDS);
}

void BuyRubyBtnController::OnClick() {
    CreditRubies(rubyAmount);
    const char* shop = !isInGame ? "shop_full_inhome" : isMiniShop ? "shop_mini_ingame" : FULL_SHOP_IN_GAME;
    APIController::Instance().SetProperty("inapp_type", shop);
    APIController::Instance().LogEventShopBuySuccess(shop, Data().idIAP);
    APIController::Instance().LogEventEarnRuby(rubyAmount, "buy_IAP");
    if (rootPanel) rootPanel->Close(0);
}

}  // namespace level
