/*
 * Keeps keys and values in memory and seals the whole map into one file at each change. Loaded
 * reads the files at first use, and both Get and Set go through it.
 */
#include "platform/local/local_protected_storage.h"

#include "engine/json.h"
#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace platform {

std::string LocalProtectedStorage::Get(const std::string& key) {
    const auto found = Loaded().find(key);
    return found == Loaded().end() ? "" : found->second;
}

void LocalProtectedStorage::Set(const std::string& key, const std::string& value) {
    if (Get(key) == value) return;
    Loaded()[key] = value;
    // Get has loaded the key by now; one of the wrong size, as when it was missing or cleared, is
    // replaced before sealing.
    if (secret.size() != SEAL_KEY_SIZE) {
        secret = SecureRandomBytes(SEAL_KEY_SIZE);
        GetFiles().WriteBehind(KEY_FILE, secret);
    }
    GetFiles().WriteBehind(DATA_FILE, Seal(secret, engine::json::Write(Loaded())));
}

LocalProtectedStorage::Values& LocalProtectedStorage::Loaded() {
    if (values) return *values;
    secret = GetFiles().Read(KEY_FILE).value_or("");
    if (const auto sealed = GetFiles().Read(DATA_FILE)) {
        values = engine::json::Parse<Values>(Unseal(secret, *sealed).value_or(""));
        if (!values) {
            engine::log::Warning("The protected storage cannot be read, and starts empty with a new key");
            secret.clear();  // a key that does not open the file is of no use
        }
    }
    // Even an empty map is kept, so the files are read only once.
    return values ? *values : values.emplace();
}

}  // namespace platform
