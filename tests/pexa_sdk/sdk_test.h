#pragma once

#include "engine/scenes.h"
#include "pexa_sdk/core/pexa_core.h"
#include "platform/local/local_backend.h"
#include "support/backend_server.h"
#include "support/fixtures.h"

/// The SDK with no game around it, talking to the stand-in backend over real HTTP.
class SdkTest : public support::EngineTest {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override { StartServer(); }

    void StartServer() {
        server.reset();
        driver.Game().Plug<platform::LocalBackend>();
        server.emplace();
    }

    static Pexa::PexaCore& AddClient(Pexa::ClientSettings settings = {.appId = "app"}) {
        return engine::CreateObject("Pexa").Add<Pexa::PexaCore>(std::move(settings));
    }

    /// Forgets the login's own request.
    Pexa::PexaCore& LogIn(Pexa::ClientSettings settings = {.appId = "app"}) {
        Pexa::PexaCore& client = AddClient(std::move(settings));
        Settle();
        EXPECT_TRUE(client.IsLoggedIn());
        server->Take();
        return client;
    }

    /// Long enough for a few requests that follow one another.
    void Settle() { driver.Step(10); }
    static platform::LocalBackend& Backend() { return engine::Use<platform::LocalBackend>(); }

    /// A callback that notes its label and its text in `heard`.
    auto Hear(std::string label) {
        return [this, label](const auto&... text) { heard.push_back((label + ... + (' ' + fmt::format("{}", text)))); };
    }
    Lines TakeHeard() {
        Settle();
        return std::exchange(heard, {});
    }

    std::optional<support::BackendServer> server;
    Lines heard;
};
