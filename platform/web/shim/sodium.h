#pragma once
// The few calls of the crypto library that the gift codes make, for the browser, where that library
// is not built: the keyed BLAKE2b hash is ours (Blake2b.h), randomness is the browser's.
#include <sys/random.h>

#include <cstddef>
#include <cstring>

#include "platform/web/Blake2b.h"

constexpr size_t crypto_generichash_BYTES = 32;
constexpr size_t crypto_generichash_BYTES_MIN = 16;

inline int sodium_init() { return 0; }

inline int crypto_generichash(unsigned char* out, size_t outBytes, const unsigned char* in,
                              unsigned long long inBytes, const unsigned char* key, size_t keyBytes) {
    return eng::web::Blake2b(out, outBytes, in, static_cast<size_t>(inBytes), key, keyBytes) ? 0 : -1;
}

inline void sodium_memzero(void* bytes, size_t size) {
    volatile unsigned char* p = static_cast<volatile unsigned char*>(bytes);
    while (size--) *p++ = 0;
}

inline char* sodium_bin2hex(char* hex, size_t hexBytes, const unsigned char* bin, size_t binBytes) {
    constexpr char Digits[] = "0123456789abcdef";
    size_t i = 0;
    for (; i < binBytes && 2 * i + 2 < hexBytes; ++i) {
        hex[2 * i] = Digits[bin[i] >> 4];
        hex[2 * i + 1] = Digits[bin[i] & 15];
    }
    hex[2 * i] = '\0';
    return hex;
}

inline void randombytes_buf(void* buffer, size_t size) {
    // getentropy gives at most 256 bytes a call.
    auto* p = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        size_t part = size < 256 ? size : 256;
        if (getentropy(p, part) != 0) std::memset(p, 0, part);
        p += part;
        size -= part;
    }
}
