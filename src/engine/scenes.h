#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

/// A set of root objects that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    Object& AddRoot(std::string objectName);
    const std::vector<Object*>& Roots() const { return roots; }

private:
    friend class Object;
    friend class World;

    std::string name;
    std::vector<Object*> roots;  ///< owned
};

/// A load or unload under way; it is carried out between two frames.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

/// The scenes that can be loaded and those that are.
class Scenes {
public:
    /// Creates a scene's objects. While it runs, that scene is the active one.
    using Builder = std::function<void(Scene&)>;

    void Register(std::string name, Builder builder);
    bool Exists(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// Replaces every loaded scene and becomes the active one. An unknown name is a logged error and changes nothing.
    std::shared_ptr<const SceneOperation> Load(std::string name);
    std::shared_ptr<const SceneOperation> LoadAdditive(std::string name);
    std::shared_ptr<const SceneOperation> Unload(std::string name);

    bool IsLoaded(std::string_view name) const;
    /// Where new roots go. When the active scene is unloaded, the latest loaded one takes over.
    Scene& Active();
    void SetActive(std::string_view name);
    /// Never unloaded: the home of services.
    Scene& Persistent() { return persistent; }
    /// In drawing order, the persistent scene last.
    std::vector<Scene*> Loaded();

private:
    friend class World;

    struct Request {
        enum class Kind { Replace, Add, Remove } kind;
        std::string name;
        std::shared_ptr<SceneOperation> operation;
    };

    std::shared_ptr<const SceneOperation> Ask(Request::Kind kind, std::string name);
    void CarryOutRequests();
    void Build(const std::string& name, bool staysActive);
    void Remove(Scene& scene);
    Scene* Named(std::string_view name) const;

    std::map<std::string, Builder, std::less<>> builders;
    std::vector<Request> requests;
    Scene persistent{""};
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
};

/// A new root of the active scene.
Object& CreateObject(std::string name);

/// Makes the object a root that survives scene changes.
void KeepAcrossScenes(Object& object);

/// The first active object of that name in any loaded scene; null when there is none.
Object* FindObject(std::string_view name);

}  // namespace engine
