// The gift codes' check for the site's server, the game's own rule (menu/GiftCode.cpp): a code is
// SSSS TTTTTT, the tag a keyed BLAKE2b-256 hash (libsodium's crypto_generichash) of
// "swapline gift code v1|SSSS|GRANT|VARIANT", its first 8 bytes as a big-endian number modulo a
// million; a code passes when exactly one of the six grants and variants gives its tag.
const Mask = (1n << 64n) - 1n;
const IV = [0x6a09e667f3bcc908n, 0xbb67ae8584caa73bn, 0x3c6ef372fe94f82bn, 0xa54ff53a5f1d36f1n,
            0x510e527fade682d1n, 0x9b05688c2b3e6c1fn, 0x1f83d9abfb41bd6bn, 0x5be0cd19137e2179n];
const Sigma = [
    [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
    [14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3],
    [11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4],
    [7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8],
    [9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13],
    [2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9],
    [12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11],
    [13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10],
    [6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5],
    [10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0],
];
export const Grants = [200, 500, 1000];
const Variants = 2;
const Domain = 'swapline gift code v1';

const rotr = (x, n) => ((x >> BigInt(n)) | (x << BigInt(64 - n))) & Mask;

function compress(h, block, bytesSoFar, last) {
    const m = [];
    for (let i = 0; i < 16; ++i) {
        let word = 0n;
        for (let j = 7; j >= 0; --j) word = (word << 8n) | BigInt(block[i * 8 + j]);
        m.push(word);
    }
    const v = [...h, ...IV];
    v[12] ^= BigInt(bytesSoFar) & Mask;
    v[13] ^= BigInt(bytesSoFar) >> 64n;
    if (last) v[14] ^= Mask;
    const g = (a, b, c, d, x, y) => {
        v[a] = (v[a] + v[b] + x) & Mask;
        v[d] = rotr(v[d] ^ v[a], 32);
        v[c] = (v[c] + v[d]) & Mask;
        v[b] = rotr(v[b] ^ v[c], 24);
        v[a] = (v[a] + v[b] + y) & Mask;
        v[d] = rotr(v[d] ^ v[a], 16);
        v[c] = (v[c] + v[d]) & Mask;
        v[b] = rotr(v[b] ^ v[c], 63);
    };
    for (let round = 0; round < 12; ++round) {
        const s = Sigma[round % 10];
        g(0, 4, 8, 12, m[s[0]], m[s[1]]);
        g(1, 5, 9, 13, m[s[2]], m[s[3]]);
        g(2, 6, 10, 14, m[s[4]], m[s[5]]);
        g(3, 7, 11, 15, m[s[6]], m[s[7]]);
        g(0, 5, 10, 15, m[s[8]], m[s[9]]);
        g(1, 6, 11, 12, m[s[10]], m[s[11]]);
        g(2, 7, 8, 13, m[s[12]], m[s[13]]);
        g(3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    for (let i = 0; i < 8; ++i) h[i] ^= v[i] ^ v[i + 8];
}

// BLAKE2b of data (bytes) with an optional key (0 to 64 bytes), outBytes long (1 to 64).
export function blake2b(data, key = new Uint8Array(0), outBytes = 64) {
    const h = [...IV];
    h[0] ^= 0x01010000n ^ (BigInt(key.length) << 8n) ^ BigInt(outBytes);
    const input = new Uint8Array((key.length ? 128 : 0) + data.length);
    input.set(key, 0);
    input.set(data, key.length ? 128 : 0);
    const blocks = Math.max(1, Math.ceil(input.length / 128));
    for (let i = 0; i < blocks; ++i) {
        const block = new Uint8Array(128);
        block.set(input.subarray(i * 128, (i + 1) * 128));
        const last = i === blocks - 1;
        compress(h, block, last ? input.length : (i + 1) * 128, last);
    }
    const out = new Uint8Array(64);
    for (let i = 0; i < 8; ++i)
        for (let j = 0; j < 8; ++j) out[i * 8 + j] = Number((h[i] >> BigInt(8 * j)) & 0xffn);
    return out.subarray(0, outBytes);
}

// The key of the [giftcode] key setting (hex), or null with why it cannot be used.
export function parseKey(hex) {
    if (typeof hex !== 'string' || !/^([0-9a-fA-F]{2})+$/.test(hex)) return null;
    const key = Uint8Array.from(hex.match(/../g).map((pair) => parseInt(pair, 16)));
    return key.length >= 16 && key.length <= 64 ? key : null;
}

function tag(key, serial, grant, variant) {
    const message = `${Domain}|${String(serial).padStart(4, '0')}|${grant}|${variant}`;
    const hash = blake2b(new TextEncoder().encode(message), key, 32);
    let number = 0n;
    for (let i = 0; i < 8; ++i) number = (number << 8n) | BigInt(hash[i]);
    return Number(number % 1000000n);
}

// The grant of a genuine code (200, 500 or 1000), or 0.
export function checkCode(key, code) {
    if (!key || typeof code !== 'string' || !/^[0-9]{10}$/.test(code)) return 0;
    const serial = Number(code.slice(0, 4));
    const wanted = Number(code.slice(4));
    let matches = 0, grant = 0;
    for (const candidate of Grants)
        for (let variant = 0; variant < Variants; ++variant)
            if (tag(key, serial, candidate, variant) === wanted) {
                ++matches;
                grant = candidate;
            }
    return matches === 1 ? grant : 0;
}
