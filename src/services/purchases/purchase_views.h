#pragma once

#include "engine/graphics.h"
#include "platform/store.h"

namespace services {

struct TransactionView {
    engine::Ref<engine::Object> panel, spinner, failureMark;
    engine::Ref<engine::Text> transactionStatus, buyStatus;
};

/// Makes `root` a canvas above everything that the game draws.
TransactionView BuildTransactionView(engine::Object& root);

/// The stand-in store's payment sheet: the product, its price, Buy and Cancel. It answers once.
void ShowStoreSheet(const platform::StoreProduct& product, std::function<void(bool agreed)> answer);

}  // namespace services
