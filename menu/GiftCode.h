#pragma once
// The gift-code check: which ten-digit codes are genuine, and what each one grants.
//
// What it must guarantee:
// - Exactly the codes made by Issue (and so by the issuing tool, swapline-giftcode) with the same
//   key pass, and each maps to exactly one grant: 200, 500 or 1000 diamonds.
// - A guessed code passes at most once in 100,000 tries, even for someone who knows this rule.
// - Without a usable key nothing passes, and KeyProblem() says why.
//
// The rule: a code is SSSS TTTTTT, a serial of four digits and a tag of six. The tag is a keyed
// BLAKE2b hash (libsodium's crypto_generichash) of the serial, the grant and a variant (0 or 1), as a
// number below one million. Every serial carries two codes per grant, so each grant has 20,000 codes
// (numbered 0 to 19,999: serial = number / 2, variant = number % 2), and for any four digits only six
// of the million possible tags pass: a guess wins with odds of 6 in 1,000,000. Neither the grant nor
// the variant is written in the code: checking tries all six, and the rare code whose tag another
// grant or variant of its serial shares is never issued and never accepted. The key is a build
// setting ([giftcode] key, hex), never part of the repository.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swapline {

class GiftCode {
public:
    static constexpr size_t Length = 10;
    static constexpr int SerialDigits = 4;
    static constexpr int TagDigits = 6;
    static constexpr int SerialCount = 10000;  // serials 0..9999
    static constexpr int Variants = 2;         // codes per serial and grant
    static constexpr int CodesPerGrant = SerialCount * Variants;
    static constexpr std::array<int, 3> Grants{200, 500, 1000};
    static constexpr size_t MinKeyBytes = 16;  // libsodium's bounds for a BLAKE2b key
    static constexpr size_t MaxKeyBytes = 64;
    static constexpr size_t NewKeyBytes = 32;

    // A checker with the key written as hex digits (the [giftcode] key setting).
    explicit GiftCode(std::string_view hexKey);
    ~GiftCode();  // wipes the key from memory
    // One copy of the key, wiped when the checker goes.
    GiftCode(const GiftCode&) = delete;
    GiftCode& operator=(const GiftCode&) = delete;

    bool HasKey() const { return !key_.empty(); }
    // Why no code can pass; empty when a key is in use.
    const std::string& KeyProblem() const { return keyProblem_; }

    // The grant of a genuine code (200, 500 or 1000), or 0 for anything else.
    int Check(std::string_view code) const;
    // Code number `number` (0 to CodesPerGrant - 1) of a grant; empty without a key, for a grant or
    // number out of range, and for the rare code whose tag its serial's other codes share.
    std::string Issue(int grant, int number) const;

    // The number (0 to CodesPerGrant - 1) of a genuine code within its grant; -1 for anything else.
    int Number(std::string_view code) const;
    // Sixteen hex digits that tell keys apart without telling anything of the key (a keyed hash of
    // a fixed text); empty without a key. The issuing tool files what it issued under it.
    std::string KeyFingerprint() const;

    // A fresh random key in hex, for the settings file.
    static std::string NewKeyHex();

private:
    uint32_t Tag(int serial, int grant, int variant) const;

    std::vector<unsigned char> key_;
    std::string keyProblem_;
};

}  // namespace swapline
