#pragma once

#include <cstdint>
#include <functional>

#include "engine/entity.h"
#include "pexa_sdk/core/models.h"

/// The player's mailbox at the backend. The count and the list stay silent when their transfer fails.
namespace Pexa::PexaMailBox {

void GetMailCount(std::function<void(std::int64_t)> onComplete);
/// With no list when the answer is unreadable.
void GetMails(std::function<void(const std::optional<std::vector<MailBoxItem>>&)> onComplete, const std::string& lang);
void ReadMail(const std::string& mailId, engine::Action onSuccess, std::function<void(const std::string&)> onFail);
/// Reports a moment of the game that the backend may attach mails to.
void ActivatedTriggerPoint(const std::string& triggerPoint, engine::Action onSuccess, engine::Action onFail);

}  // namespace Pexa::PexaMailBox
