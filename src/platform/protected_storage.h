#pragma once

#include <string>

namespace platform {

/// Where credentials are kept: apart from the preferences, and never in the clear.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    /// Empty when there is none.
    virtual std::string Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

ProtectedStorage& GetProtectedStorage();

}  // namespace platform
