/*
 * Builds the notice and wires its two buttons: one only closes it, the other also leads to the
 * latest restaurant.
 */
#include "events/super_chef/super_chef_noti_tut.h"

#include "events/event_2day_controller.h"
#include "events/super_chef/super_chef_view.h"

namespace events {
namespace {

constexpr float CLOSE_SECONDS = 0.15f;

}  // namespace

void SuperChefNotiTut::OnCreate() {
    const ChefNoticeView view = BuildChefNotice(GetObject());
    view.play->onClick.Connect(*this, [this] { OnClickOpenChooseLevel(); });
    view.close->onClick.Connect(*this, [this] { OnClickClose(); });
}

void SuperChefNotiTut::OnClickOpenChooseLevel() {
    // Waits as long as the panel takes to disappear. The callback captures nothing, so it does not
    // rely on the panel still existing.
    AfterReal(CLOSE_SECONDS, [] { Home().OpenLastestRestaurant(); });
    OnClickClose();
}

void SuperChefNotiTut::OnClickClose() {
    Disappear(CLOSE_SECONDS);
}

}  // namespace events
