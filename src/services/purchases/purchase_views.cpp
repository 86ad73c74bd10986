/*
 * Builds the two purchase displays: the transaction overlay, whose parts go back to the caller to
 * be filled and switched, and the payment sheet, which runs itself and reports through a callback.
 * The sheet's two buttons and the back key share one closing routine, so that a choice is handled
 * the same way wherever it comes from.
 */
#include "services/purchases/purchase_views.h"

#include "ui/kit.h"

namespace services {

using namespace engine;
using ui::Tone;

namespace {

// Halfway between the two layers, to lie over the loading layer while the payment sheet, on the
// system layer, can still come above it.
constexpr int TRANSACTION_LAYER = (layer::LOADING + layer::SYSTEM) / 2;

}  // namespace

TransactionView BuildTransactionView(Object& root) {
    root.Add<Canvas>(TRANSACTION_LAYER);
    Object& panel = root.AddChild("transaction_status").FillParent();
    // Not closable by the player: the service that owns the view decides when it goes.
    Object& body = ui::Window(panel, {}, {820, 560}, {.closable = false, .at = {}}).body;
    Object& spinner = body.AddChild("Spinner", {0, -60});
    ui::Rays(spinner, {}, 340);
    ui::Animate(ui::Icon(spinner, "icons/shop", {}, 180).GetObject(), "Bob");
    return {.panel = panel,
            .spinner = spinner,
            .failureMark = ui::Icon(body, "icons/alert", {0, 60}, 96).GetObject(),
            .transactionStatus = ui::Label(body, {}, {0, 175}, {700, 100}, ui::Heading(72)),
            .buyStatus = ui::Label(body, {}, {0, -115}, {700, 230}, ui::Body(42))};
}

void ShowStoreSheet(const platform::StoreProduct& product, std::function<void(bool)> answer) {
    constexpr Color PAPER = Color::Hex(0xf4f6fa), SLATE = Color::Hex(0x2b3442), NOTE = Color::Hex(0x5c6b80);
    Object& canvas = ui::MakeCanvas("store_sheet", layer::SYSTEM);
    // The sheet has to survive a scene change, or the purchase would be left without an answer.
    KeepAcrossScenes(canvas);
    auto& sheet = canvas.Add<ui::Panel>();
    ui::Dim(canvas);
    Object& body = ui::Card(ui::PanelBody(canvas), {}, {960, 640}, ui::Flat(PAPER, 40));
    ui::Icon(body, "icons/shop", {-340, 190}, 150);
    ui::Label(body, product.title, {100, 225}, {660, 80}, ui::Body(56, SLATE, Align::Left));
    ui::Label(body, product.priceText, {100, 150}, {660, 70}, ui::Body(52, NOTE, Align::Left));
    ui::Label(ui::Card(body, {0, -10}, {860, 130}, ui::Flat(Color::Hex(0xdfe8f6), 24)), product.description, {},
              {820, 120}, ui::Body(42, SLATE));

    // The handlers below keep copies of this closure, so it holds its own copy of `answer`; the
    // sheet and the canvas are held by reference.
    const auto finish = [&sheet, &canvas, answer](bool agreed) {
        // A second tap or a back key during the closing must not answer again.
        if (!sheet.IsOpen()) return;
        sheet.Disappear();
        // Lets taps through to the game while the sheet is still disappearing.
        canvas.blocksTaps = false;
        answer(agreed);
    };
    ui::TextButton(body, "store_cancel", "store_cancel"_tr, {-220, -210}, Tone::Grey, {380, 112})
        .onClick.Connect(sheet, [finish] { finish(false); });
    ui::TextButton(body, "store_buy", "store_buy"_tr, {220, -210}, Tone::Blue, {380, 112})
        .onClick.Connect(sheet, [finish] { finish(true); });
    GetInput().HandleBack(
        sheet, [finish] { finish(false); }, layer::SYSTEM);
    sheet.Appear();
}

}  // namespace services
