/*
 * Issues and checks numeric gift codes that need no stored list: a code is a four-digit serial
 * followed by a six-digit tag, a keyed hash over the serial, the grant and a variant. Check
 * recomputes the tags for a serial to find the grant, and Issue and Number build on the same Tag.
 * Without a usable key the constructor records the problem and no code is accepted or issued.
 */
#include "menu/GiftCode.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>

namespace swapline {

namespace {

// Keeps the hash of a gift code apart from any other use of the same key.
constexpr std::string_view Domain = "swapline gift code v1";
constexpr uint32_t TagModulus = 1000000;  // 10^TagDigits

// Returns -1 for anything but a hex digit, which the constructor uses as its validity test.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True for an empty text as well, so Check compares the length first.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only and does not test for overflow. A six-digit tag reaches 999999 at most,
// which fits an int.
int ParseDigits(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

GiftCode::GiftCode(std::string_view hexKey) {
    // sodium_init may be called repeatedly; only a negative result is a failure. Each early return
    // in this constructor leaves key_ empty.
    if (sodium_init() < 0) {
        keyProblem_ = "the crypto library (libsodium) could not start, so no gift code is accepted";
        return;
    }
    if (hexKey.empty()) {
        keyProblem_ =
            "no gift-code key is set ([giftcode] key in the settings file), so no gift code is accepted";
        return;
    }
    if (hexKey.size() % 2 != 0 ||
        !std::all_of(hexKey.begin(), hexKey.end(), [](char c) { return HexValue(c) >= 0; })) {
        keyProblem_ = "the gift-code key is not an even number of hex digits, so no gift code is accepted";
        return;
    }
    const size_t bytes = hexKey.size() / 2;
    if (bytes < MinKeyBytes || bytes > MaxKeyBytes) {
        keyProblem_ = "the gift-code key has " + std::to_string(bytes) + " bytes; it needs " +
                      std::to_string(MinKeyBytes) + " to " + std::to_string(MaxKeyBytes) +
                      ", so no gift code is accepted";
        return;
    }
    key_.resize(bytes);
    // The digits were tested above, so HexValue cannot return -1 here. The pair "3f" becomes 3 *
    // 16 + 15 = 63.
    for (size_t i = 0; i < bytes; ++i)
        key_[i] = static_cast<unsigned char>(HexValue(hexKey[2 * i]) * 16 + HexValue(hexKey[2 * i + 1]));
}

GiftCode::~GiftCode() {
    // sodium_memzero is not optimized away, as a plain memset before the memory is freed could be.
    if (!key_.empty()) sodium_memzero(key_.data(), key_.size());
}

uint32_t GiftCode::Tag(int serial, int grant, int variant) const {
    // Message: the domain, the serial's four digits, the grant in decimal, the variant.
    char message[64];
    // Serial 7, grant 50 and variant 1 end the message with "|0007|50|1". The separators keep
    // neighbouring numbers from running together. Any change to this format changes the tags, and
    // codes issued before would no longer match.
    const int length = std::snprintf(message, sizeof message, "%.*s|%04d|%d|%d",
                                     static_cast<int>(Domain.size()), Domain.data(), serial, grant, variant);
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(message),
                       static_cast<unsigned long long>(length), key_.data(), key_.size());
    // 64 bits reduced to a million: the bias is below 10^-13.
    uint64_t number = 0;
    // Reads the first eight hash bytes as one number, highest byte first, so the result does not
    // depend on the machine's byte order.
    for (int i = 0; i < 8; ++i) number = number << 8 | hash[i];
    sodium_memzero(hash, sizeof hash);
    return static_cast<uint32_t>(number % TagModulus);
}

int GiftCode::Check(std::string_view code) const {
    if (!HasKey() || code.size() != Length || !AllDigits(code)) return 0;
    const int serial = ParseDigits(code.substr(0, SerialDigits));
    const uint32_t tag = static_cast<uint32_t>(ParseDigits(code.substr(SerialDigits)));
    // Every grant and variant is tried, so the time taken does not tell which one came close.
    int matches = 0;
    int grant = 0;
    for (int candidate : Grants) {
        for (int variant = 0; variant < Variants; ++variant) {
            const bool match = Tag(serial, candidate, variant) == tag;
            matches += match ? 1 : 0;
            grant = match ? candidate : grant;
        }
    }
    // A tag that fits two combinations is refused because the grant would be ambiguous. Issue
    // never hands out such a code.
    return matches == 1 ? grant : 0;
}

std::string GiftCode::Issue(int grant, int number) const {
    if (!HasKey() || number < 0 || number >= CodesPerGrant) return {};
    if (std::find(Grants.begin(), Grants.end(), grant) == Grants.end()) return {};
    // Each serial carries Variants numbers per grant, so number 2 * Variants becomes serial 2,
    // variant 0. Number reverses this.
    const int serial = number / Variants;
    const int variant = number % Variants;
    const uint32_t tag = Tag(serial, grant, variant);
    // Looks for another grant or variant with the same tag under this serial. Check would refuse
    // that code, so the number yields an empty string and the caller has to take another one.
    for (int other : Grants)
        for (int otherVariant = 0; otherVariant < Variants; ++otherVariant)
            if ((other != grant || otherVariant != variant) && Tag(serial, other, otherVariant) == tag)
                return {};
    char code[Length + 1];
    std::snprintf(code, sizeof code, "%04d%06u", serial, static_cast<unsigned>(tag));
    return code;
}

int GiftCode::Number(std::string_view code) const {
    const int grant = Check(code);
    if (grant == 0) return -1;
    const int serial = ParseDigits(code.substr(0, SerialDigits));
    // Check tells the grant but not the variant, so the code of each variant is issued again and
    // compared.
    for (int variant = 0; variant < Variants; ++variant) {
        const int number = serial * Variants + variant;
        if (Issue(grant, number) == code) return number;
    }
    return -1;
}

std::string GiftCode::KeyFingerprint() const {
    if (!HasKey()) return {};
    // A text of its own keeps this hash apart from the tags. The first eight bytes are shown as 16
    // hex digits, enough to compare two keys without printing either.
    constexpr std::string_view Text = "swapline gift code key fingerprint v1";
    unsigned char hash[crypto_generichash_BYTES_MIN];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(Text.data()), Text.size(),
                       key_.data(), key_.size());
    char hex[2 * 8 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, 8);
    return hex;
}

std::string GiftCode::NewKeyHex() {
    if (sodium_init() < 0) return {};
    unsigned char key[NewKeyBytes];
    randombytes_buf(key, sizeof key);
    char hex[2 * NewKeyBytes + 1];
    sodium_bin2hex(hex, sizeof hex, key, sizeof key);
    sodium_memzero(key, sizeof key);
    std::string text(hex);
    // Both local buffers are wiped once copied. The returned string still holds the key and is the
    // caller's to protect.
    sodium_memzero(hex, sizeof hex);
    return text;
}

}  // namespace swapline
