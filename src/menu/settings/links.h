#pragma once

#include <string>
#include <vector>

namespace menu {

void OpenStorePage();
void OpenPrivacyPage();

/// The link to a prepared support mail whose subject ends in `details`, joined by `separator`.
std::string FeedbackMailLink(const std::vector<std::string>& details, const std::string& separator);

}  // namespace menu
