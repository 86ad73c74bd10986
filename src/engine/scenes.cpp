/*
 * Keeps the registry of scene builders and the list of loaded scenes. Load, LoadAdditive and
 * Unload only queue a request and hand back its operation; CarryOutRequests later does the work in
 * the order asked, through Build and Remove. The free functions create, keep and find objects by
 * way of the active, persistent and loaded scenes.
 */
#include "engine/scenes.h"

#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

// Searches depth first, a parent before its children. An inactive or doomed object hides its whole
// subtree.
Object* FindActive(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        if (!object->IsActive() || object->IsDoomed()) continue;
        if (object->name == name) return object;
        if (Object* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::~Scene() {
    for (Object* root : roots) delete root;
}

Object& Scene::AddRoot(std::string objectName) {
    return *new Object(std::move(objectName), nullptr, this);
}

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool Scenes::Exists(std::string_view name) const {
    return builders.contains(name);
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name) {
    return Ask(Request::Kind::Replace, std::move(name));
}

std::shared_ptr<const SceneOperation> Scenes::LoadAdditive(std::string name) {
    return Ask(Request::Kind::Add, std::move(name));
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string name) {
    return Ask(Request::Kind::Remove, std::move(name));
}

// The caller shares the operation with the queued request, so it can watch isDone without a
// callback.
std::shared_ptr<const SceneOperation> Scenes::Ask(Request::Kind kind, std::string name) {
    return requests.emplace_back(Request{kind, std::move(name), std::make_shared<SceneOperation>()}).operation;
}

bool Scenes::IsLoaded(std::string_view name) const {
    return Named(name) != nullptr;
}

Scene& Scenes::Active() {
    if (active) return *active;
    return loaded.empty() ? persistent : *loaded.back();
}

// An unknown name leaves the choice as it was. The persistent scene is not in the loaded list, so
// it cannot be chosen here.
void Scenes::SetActive(std::string_view name) {
    if (Scene* scene = Named(name)) active = scene;
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> all;
    for (const auto& scene : loaded) all.push_back(scene.get());
    all.push_back(&persistent);
    return all;
}

// The same scene can be added twice; the one loaded earliest is then found, and so is the first to
// be unloaded.
Scene* Scenes::Named(std::string_view name) const {
    const auto found = std::ranges::find(loaded, name, [](const auto& scene) { return std::string_view(scene->Name()); });
    return found == loaded.end() ? nullptr : found->get();
}

void Scenes::CarryOutRequests() {
    // The queue is emptied before the work starts, so requests made by builders or destroy
    // handlers wait for the next call and cannot disturb this loop.
    for (const Request& request : std::exchange(requests, {})) {
        if (request.kind == Request::Kind::Remove) {
            if (Scene* scene = Named(request.name)) Remove(*scene);
        } else if (!Exists(request.name)) {
            log::Error("There is no scene named \"{}\"", request.name);
        } else {
            // Reached only for a registered name, so a mistyped one does not cost the scenes
            // already loaded.
            const bool replaces = request.kind == Request::Kind::Replace;
            while (replaces && !loaded.empty()) Remove(*loaded.back());
            Build(request.name, replaces);
        }
        *request.operation = {.progress = 1, .isDone = true};
    }
}

// The new scene is active while its builder runs, so that CreateObject puts roots into it. An
// additive load then restores the previous choice, even if the builder called SetActive.
void Scenes::Build(const std::string& name, bool staysActive) {
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(name));
    Scene* before = std::exchange(active, &scene);
    Contain([&] { builders.at(name)(scene); });
    if (!staysActive) active = before;
}

void Scenes::Remove(Scene& scene) {
    while (!scene.Roots().empty()) {  // a destroy handler may have made more
        for (Object* root : scene.Roots()) root->Destroy();
        World::Current().FlushDestruction();
    }
    // Cleared before the scene is freed, or Active() would return a dangling reference. It now
    // falls back to the latest loaded scene, or to the persistent one.
    if (active == &scene) active = nullptr;
    std::erase_if(loaded, [&scene](const auto& each) { return each.get() == &scene; });
}

Object& CreateObject(std::string name) {
    return GetScenes().Active().AddRoot(std::move(name));
}

// Hanging the object under a root of the persistent scene moves it there, and detaching it makes
// it a root. It must be detached before the stepping stone is destroyed, or it would go too.
void KeepAcrossScenes(Object& object) {
    Object& steppingStone = GetScenes().Persistent().AddRoot("");
    object.SetParent(&steppingStone);
    object.SetParent(nullptr);
    steppingStone.Destroy();
}

// Loaded scenes are searched from the earliest on and the persistent one last, so a scene's own
// object is found before a persistent namesake.
Object* FindObject(std::string_view name) {
    for (const Scene* scene : GetScenes().Loaded()) {
        if (Object* found = FindActive(scene->Roots(), name)) return found;
    }
    return nullptr;
}

}  // namespace engine
