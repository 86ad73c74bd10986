/*
 * Fills an ICU message pattern with values, by position and for one locale, and returns UTF-8.
 * Text passes through ICU's UTF-16 strings both ways, and a failing ICU status becomes an empty
 * result with an optional reason.
 */
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>
#include <unicode/parseerr.h>
#include <unicode/unistr.h>

#include "engine/localization.h"

namespace engine {

namespace {

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

// Whole numbers stay 64-bit integers, as a double would round some of those beyond 2^53.
icu::Formattable Argument(const TextValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return icu::Formattable(Unicode(*text));
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return icu::Formattable(*whole);
    return icu::Formattable(std::get<double>(value));
}

std::nullopt_t Refuse(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FormatText(std::string_view pattern, const std::vector<TextValue>& values,
                                      std::string_view locale, std::string* error) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    // The locale is copied because ICU needs a terminated string, which a view does not promise.
    const icu::MessageFormat format(Unicode(pattern), icu::Locale(std::string(locale).c_str()), where, status);
    // The offset counts UTF-16 units, so it can differ from the byte position in `pattern`.
    if (U_FAILURE(status)) return Refuse(error, fmt::format("{} at character {}", u_errorName(status), where.offset));

    std::vector<icu::Formattable> arguments;
    arguments.reserve(values.size());
    for (const TextValue& value : values) arguments.push_back(Argument(value));
    icu::UnicodeString formatted;
    icu::FieldPosition ignored;
    format.format(arguments.data(), int32_t(arguments.size()), formatted, ignored, status);
    if (U_FAILURE(status)) return Refuse(error, u_errorName(status));

    std::string text;
    return formatted.toUTF8String(text);
}

}  // namespace engine
