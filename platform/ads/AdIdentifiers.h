#pragma once
// The forms of the rewarded-video service's identifiers, checked when a service initialises: the
// application key is 70 lowercase letters, a zone id 24 lowercase hexadecimal digits. Each check
// returns what is wrong, or an empty text when the value has its form. The key is a secret, so a
// message tells its length and the kind of the first bad character, never the characters.

#include <string>
#include <string_view>

namespace eng {

inline constexpr size_t ApplicationKeyLength = 70;
inline constexpr size_t ZoneIdLength = 24;

std::string ApplicationKeyProblem(std::string_view key);
// zoneName names the zone in the message ("zone_continue").
std::string ZoneIdProblem(std::string_view zoneName, std::string_view zoneId);

}  // namespace eng
