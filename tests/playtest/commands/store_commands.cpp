// The stand-in store.

#include "platform/local/local_store.h"
#include "playtest/script.h"
#include "services/purchases/products.h"

namespace playtest {
namespace {

const Command BUY("buy", "NAME", "taps a purchase button, agrees on the store's sheet and waits for the answer",
                  [](Driver& driver, Arguments& arguments) {
                      // `Tap` waits until its target can be reached, so the second tap also waits
                      // for the store's sheet to come up.
                      driver.Tap(arguments.Word());
                      driver.Tap("store_buy");
                      // The condition is tested before any further frame runs. The tap has already
                      // stepped one frame after its release, so the game has handled the purchase
                      // click by then.
                      driver.WaitUntil([&] { return !driver.IsVisible("transaction_status/Body/Spinner"); },
                                       "the store's answer");
                  });

const Command PAYS("store pays", "SKU", "set-up: a payment goes through without the game having asked",
                   [](Driver&, Arguments& arguments) {
                       // This goes straight to the local store and touches no button, so the game
                       // meets a payment that it did not start.
                       engine::Use<platform::LocalStore>().Pay(services::product::Id(arguments.Word()));
                   });

const Command PENDING("expect pending", "N", "so many payments wait in the store", [](Driver&, Arguments& arguments) {
    const int expected = arguments.Int(), pending = int(platform::GetStore().Pending().size());
    // The number found comes first in the complaint: with 3 waiting and N as 2 it reads "3
    // payments are pending, not 2".
    Require(pending == expected, "{} payments are pending, not {}", pending, expected);
});

}  // namespace
}  // namespace playtest
