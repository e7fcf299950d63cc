#pragma once
// Class-wide fields: state shared by every component of a class, kept across
// scene loads for the life of the application.
//
// Each field registers itself with its owner's class name, its own name and its
// first value. A new Application resets every field to its first value, so tests
// and the QA runner can start many applications in one process. The registry
// also lets the QA runner read every field ("SceneManager.Lifes") and set one
// from text.
//
//     class SceneManager : public eng::Component {
//         static inline eng::ClassField<int> Lifes{"SceneManager", "Lifes", 3};
//     };
//     SceneManager::Lifes -= 1;  int left = SceneManager::Lifes;

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace eng {

using FieldValue = std::variant<bool, int, float, std::string, std::vector<int>>;

struct FieldInfo {
    std::string_view Owner;
    std::string_view Name;
    std::function<FieldValue()> Read;
    std::function<bool(std::string_view)> Write;  // parses text of the field's kind
    std::function<void()> Reset;
};

class ClassFields {
public:
    static void Register(FieldInfo info);
    static void ResetAll();
    static const std::vector<FieldInfo>& All();
    static const FieldInfo* Find(std::string_view owner, std::string_view name);
};

namespace detail {
bool ParseFieldText(std::string_view text, bool& out);
bool ParseFieldText(std::string_view text, int& out);
bool ParseFieldText(std::string_view text, float& out);
bool ParseFieldText(std::string_view text, std::string& out);
template <size_t N>
bool ParseFieldText(std::string_view text, std::array<int, N>& out) {
    // "1,2,3,4" or "[1,2,3,4]"
    std::array<int, N> parsed{};
    if (!text.empty() && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    size_t index = 0;
    while (true) {
        size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        if (index >= N || !ParseFieldText(item, parsed[index])) return false;
        ++index;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (index != N) return false;
    out = parsed;
    return true;
}
// a + b or a - b held within T's range.
template <class U>
constexpr bool IsNegative(U value) {
    if constexpr (std::is_signed_v<U>) {
        return value < 0;
    } else {
        return false;
    }
}
template <class T, class U>
T SaturatedAdd(T a, U b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return IsNegative(b) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
template <class T, class U>
T SaturatedSub(T a, U b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return IsNegative(b) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
inline FieldValue ToFieldValue(bool v) { return v; }
inline FieldValue ToFieldValue(int v) { return v; }
inline FieldValue ToFieldValue(float v) { return v; }
inline FieldValue ToFieldValue(const std::string& v) { return v; }
template <size_t N>
FieldValue ToFieldValue(const std::array<int, N>& v) {
    return std::vector<int>(v.begin(), v.end());
}
}  // namespace detail

template <class T>
class ClassField {
public:
    ClassField(std::string_view owner, std::string_view name, T first) : value_(first), first_(first) {
        ClassFields::Register({owner, name, [this] { return detail::ToFieldValue(value_); },
                               [this](std::string_view text) { return detail::ParseFieldText(text, value_); },
                               [this] { value_ = first_; }});
    }
    ClassField(const ClassField&) = delete;
    ClassField& operator=(const ClassField&) = delete;

    operator const T&() const { return value_; }  // NOLINT: reads like the plain field
    const T& Get() const { return value_; }
    T& Ref() { return value_; }
    ClassField& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    // A whole-number field stops at the limits of its type instead of wrapping (a score at the
    // 32-bit limit stays there, as the saved counts do).
    template <class U>
    ClassField& operator+=(const U& v) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_integral_v<U>) {
            value_ = detail::SaturatedAdd(value_, v);
        } else {
            value_ += v;
        }
        return *this;
    }
    template <class U>
    ClassField& operator-=(const U& v) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_integral_v<U>) {
            value_ = detail::SaturatedSub(value_, v);
        } else {
            value_ -= v;
        }
        return *this;
    }
    auto& operator[](size_t i) { return value_[i]; }
    const auto& operator[](size_t i) const { return value_[i]; }

private:
    T value_;
    T first_;
};

}  // namespace eng
