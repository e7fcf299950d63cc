/*
 * Keeps one process-wide list of field records, which can be searched, listed or reset, and turns
 * text into field values. The parsers write to their output only on success, so a refused text
 * leaves the field as it was.
 */
#include "platform/ClassField.h"

#include <charconv>
#include <cmath>

namespace eng {

namespace {
std::vector<FieldInfo>& Registry() {
    // Built on first use, so fields that register during static initialization find it ready
    // whatever the order of source files.
    static std::vector<FieldInfo> fields;
    return fields;
}
}  // namespace

void ClassFields::Register(FieldInfo info) { Registry().push_back(std::move(info)); }

void ClassFields::ResetAll() {
    for (auto& f : Registry()) f.Reset();
}

const std::vector<FieldInfo>& ClassFields::All() { return Registry(); }

const FieldInfo* ClassFields::Find(std::string_view owner, std::string_view name) {
    // The first match wins; a later Register may move the records and invalidate the returned
    // pointer.
    for (const auto& f : Registry())
        if (f.Owner == owner && f.Name == name) return &f;
    return nullptr;
}

namespace detail {

bool ParseFieldText(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ParseFieldText(std::string_view text, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing text: "12x" parses as 12 but stops before the x.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

bool ParseFieldText(std::string_view text, float& out) {
    // from_chars: no locale, no leading spaces; a field never takes NaN or infinity.
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool ParseFieldText(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

}  // namespace detail
}  // namespace eng
