/*
 * Hashes a whole input in one call. The state starts from fixed constants mixed with the key and
 * output lengths; a key, if given, then goes through Update as a full zero-padded block ahead of
 * the input. Update gathers bytes into 128-byte blocks and compresses one once more bytes follow
 * it, and the closing steps count, pad and compress what is left as the last block. Count has to
 * run before Compress, which mixes the running byte total into the block's result.
 */
#include "platform/web/Blake2b.h"

#include <cstdint>
#include <cstring>

namespace eng::web {

namespace {

constexpr uint64_t Iv[8] = {0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL,
                            0xa54ff53a5f1d36f1ULL, 0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL,
                            0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};

// Each row is the order in which one round takes the sixteen message words. There are twelve
// rounds, and the last two rows repeat the first two.
constexpr uint8_t Sigma[12][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
    {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
    {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
    {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
    {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
};

constexpr size_t BlockBytes = 128;

uint64_t Rotr(uint64_t x, int n) { return (x >> n) | (x << (64 - n)); }

// Builds the word byte by byte, so neither the alignment of p nor the machine's byte order
// matters: the bytes 01 02 and six zeros give 0x0201.
uint64_t LoadLe(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

struct State {
    uint64_t H[8];
    uint64_t Counter[2] = {0, 0};
    unsigned char Buffer[BlockBytes];
    size_t Filled = 0;

    void Compress(const unsigned char* block, bool last) {
        uint64_t m[16], v[16];
        for (int i = 0; i < 16; ++i) m[i] = LoadLe(block + 8 * i);
        for (int i = 0; i < 8; ++i) {
            v[i] = H[i];
            v[i + 8] = Iv[i];
        }
        v[12] ^= Counter[0];
        v[13] ^= Counter[1];
        if (last) v[14] = ~v[14];
        auto mix = [&v](int a, int b, int c, int d, uint64_t x, uint64_t y) {
            v[a] = v[a] + v[b] + x;
            v[d] = Rotr(v[d] ^ v[a], 32);
            v[c] = v[c] + v[d];
            v[b] = Rotr(v[b] ^ v[c], 24);
            v[a] = v[a] + v[b] + y;
            v[d] = Rotr(v[d] ^ v[a], 16);
            v[c] = v[c] + v[d];
            v[b] = Rotr(v[b] ^ v[c], 63);
        };
        for (const uint8_t* s : Sigma) {
            mix(0, 4, 8, 12, m[s[0]], m[s[1]]);
            mix(1, 5, 9, 13, m[s[2]], m[s[3]]);
            mix(2, 6, 10, 14, m[s[4]], m[s[5]]);
            mix(3, 7, 11, 15, m[s[6]], m[s[7]]);
            // The four calls above mix the columns of the 4x4 state; these four mix its diagonals.
            mix(0, 5, 10, 15, m[s[8]], m[s[9]]);
            mix(1, 6, 11, 12, m[s[10]], m[s[11]]);
            mix(2, 7, 8, 13, m[s[12]], m[s[13]]);
            mix(3, 4, 9, 14, m[s[14]], m[s[15]]);
        }
        for (int i = 0; i < 8; ++i) H[i] ^= v[i] ^ v[i + 8];
    }

    void Count(size_t bytes) {
        Counter[0] += bytes;
        // An unsigned sum smaller than what was added has wrapped, so the carry goes to the high
        // word.
        if (Counter[0] < bytes) ++Counter[1];
    }

    // Keeps the last block back: only the final one is compressed with the last-block flag.
    void Update(const unsigned char* in, size_t size) {
        while (size > 0) {
            // 300 bytes end as two compressed blocks and 44 bytes in the buffer; exactly 128 bytes
            // all stay in the buffer.
            if (Filled == BlockBytes) {
                Count(BlockBytes);
                Compress(Buffer, false);
                Filled = 0;
            }
            size_t take = BlockBytes - Filled < size ? BlockBytes - Filled : size;
            std::memcpy(Buffer + Filled, in, take);
            Filled += take;
            in += take;
            size -= take;
        }
    }
};

}  // namespace

bool Blake2b(unsigned char* out, size_t outBytes, const unsigned char* in, size_t inBytes,
             const unsigned char* key, size_t keyBytes) {
    if (outBytes < 1 || outBytes > 64 || keyBytes > 64 || (keyBytes > 0 && !key)) return false;
    State state;
    std::memcpy(state.H, Iv, sizeof Iv);
    // The lengths are part of the starting state: a 32-byte key and a 64-byte output give
    // 0x01012040.
    state.H[0] ^= 0x01010000ULL ^ (static_cast<uint64_t>(keyBytes) << 8) ^ outBytes;
    if (keyBytes > 0) {
        unsigned char block[BlockBytes] = {};
        std::memcpy(block, key, keyBytes);
        state.Update(block, BlockBytes);
    }
    if (inBytes > 0) state.Update(in, inBytes);
    // Counts the real bytes only, not the padding added below. With no key and no input the count
    // stays 0 and one block of zeros is compressed.
    state.Count(state.Filled);
    std::memset(state.Buffer + state.Filled, 0, BlockBytes - state.Filled);
    state.Compress(state.Buffer, true);
    unsigned char digest[64];
    for (int i = 0; i < 8; ++i)
        for (int b = 0; b < 8; ++b) digest[8 * i + b] = static_cast<unsigned char>(state.H[i] >> (8 * b));
    std::memcpy(out, digest, outBytes);
    return true;
}

}  // namespace eng::web
