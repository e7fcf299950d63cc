#pragma once
// BLAKE2b (RFC 7693), keyed or not, for an output of 1..64 bytes and a key of 0..64 bytes: the hash
// the gift codes are checked with, for the browser version, which has no crypto library to call.
// tests/web/Blake2bTest.cpp holds it to the desktop's library on the same inputs.

#include <cstddef>

namespace eng::web {

// False (and nothing written) for sizes outside those bounds.
bool Blake2b(unsigned char* out, size_t outBytes, const unsigned char* in, size_t inBytes,
             const unsigned char* key, size_t keyBytes);

}  // namespace eng::web
