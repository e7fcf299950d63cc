/*
 * Both public checks run through FormProblem, which tests for emptiness, then length, then each
 * character in turn, and returns the first failure as a sentence or an empty string when the value
 * passes.
 */
#include "platform/ads/AdIdentifiers.h"

namespace eng {

namespace {

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// What the first character outside the allowed set is, without showing it.
std::string KindOf(char c) {
    if (c >= 'A' && c <= 'Z') return "an uppercase letter";
    if (c >= '0' && c <= '9') return "a digit";
    // Only a refused character gets here, so a lowercase letter can come only from the zone id
    // check, where a to f have already passed.
    if (IsLowerLetter(c)) return "a letter after f";
    if (c == ' ' || c == '\t') return "a space";
    return "a character that is neither letter nor digit";
}

template <class Allowed>
std::string FormProblem(std::string_view what, std::string_view value, size_t length, std::string_view form,
                        Allowed allowed) {
    const std::string rule = "must be " + std::to_string(length) + " " + std::string(form);
    const std::string subject(what);
    if (value.empty()) return subject + " is not set; it " + rule;
    if (value.size() != length)
        return subject + " " + rule + "; it has " + std::to_string(value.size()) + " characters";
    // Positions in the message count from 1: a zone id of the right length with "G" at index 3
    // gives "character 4 is an uppercase letter".
    for (size_t i = 0; i < value.size(); ++i)
        if (!allowed(value[i]))
            return subject + " " + rule + "; character " + std::to_string(i + 1) + " is " + KindOf(value[i]);
    return {};
}

}  // namespace

std::string ApplicationKeyProblem(std::string_view key) {
    return FormProblem("the application key", key, ApplicationKeyLength, "lowercase letters (a-z)",
                       IsLowerLetter);
}

std::string ZoneIdProblem(std::string_view zoneName, std::string_view zoneId) {
    return FormProblem("the zone id " + std::string(zoneName), zoneId, ZoneIdLength,
                       "lowercase hexadecimal digits (0-9, a-f)", IsLowerHex);
}

}  // namespace eng
