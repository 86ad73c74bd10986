/*
 * Reads the built-in text and logs the configurations that the templates in the header reject.
 */
#include "core/config/config_text.h"

#include "engine/assets.h"
#include "engine/log.h"

namespace core {

ConfigText::ConfigText(std::string builtInName, std::string remote)
    : builtInName(std::move(builtInName)), remote(std::move(remote)) {}

std::string ConfigText::BuiltIn() const {
    // A missing asset becomes an empty text, which `Read` treats as no record without reporting it
    // as invalid.
    return engine::GetAssets().Read("config/" + builtInName + ".json").value_or("");
}

void ConfigText::ReportInvalid(const char* source, const std::string& error) const {
    engine::log::Error("The {} configuration \"{}\" is not valid: {}", source, builtInName, error);
}

void ConfigText::ReportMissing() const {
    engine::log::Error("There is no usable configuration \"{}\"", builtInName);
}

}  // namespace core
