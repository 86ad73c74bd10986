#pragma once

#include <map>
#include <optional>

#include "platform/protected_storage.h"

namespace platform {

/// An encrypted file, with its random key in a second file; both are readable by their owner only. If either is lost
/// or damaged the storage starts empty, which costs nothing but a new login.
class LocalProtectedStorage : public ProtectedStorage {
public:
    static constexpr const char* KEY_FILE = "local/protected.key";
    static constexpr const char* DATA_FILE = "local/protected.dat";

    std::string Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;

private:
    using Values = std::map<std::string, std::string>;

    Values& Loaded();

    std::optional<Values> values;
    std::string secret;
};

}  // namespace platform
