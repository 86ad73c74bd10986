/*
 * Binds the local cloud, login and store implementations to their platform interfaces, after
 * `PlugPartners` has bound the others.
 */
#include "app/app.h"
#include "app/wiring.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_logins.h"
#include "platform/local/local_store.h"
#include "services/purchases/purchase_views.h"

namespace app {

void PlugOutsideServices(App& app) {
    PlugPartners(app);
    const auto& auth = app.Plug<platform::CloudAuth, platform::LocalCloudAuth>();
    // The database is built with the sign-in service from the line above, so that one has to be
    // plugged first.
    app.Plug<platform::CloudDatabase, platform::LocalCloudDatabase>(auth);
    app.Plug<platform::SocialLogin, platform::LocalSocialLogin>();
    app.Plug<platform::PlatformSignIn, platform::LocalPlatformSignIn>();
    app.Plug<platform::Store, platform::LocalStore>(services::ShowStoreSheet);
}

}  // namespace app
