/*
 * Computes SHA-256 and SHA-1 digests and codes text for URLs and in Base64. Both digest classes
 * pass themselves to ShaDigestOps, which feeds 64-byte blocks to the class's own processBlock and
 * pads the end when a digest is asked for. Between calls m_state covers the m_byteCount bytes
 * already processed, and m_block holds the m_pendingCount bytes still waiting, fewer than 64.
 * Taking a digest does not start a new message, so add needs a reset() before unrelated data. The
 * URL and Base64 functions keep no state.
 */
#include "util/hashes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBlock = 64;

// Both rotations need n from 1 to 31, because a shift of a 32-bit value by 32 is undefined.
uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Building the word from single bytes makes the result independent of the machine's byte order and
// of the alignment of p.
uint32_t readBigEndian(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void writeBigEndian(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Both digests share the Merkle-Damgard framing: fill the pending block,
// process whole blocks straight from the input, keep the tail.
template <typename Process>
void feed(const void *data, uint32_t numBytes, uint8_t *block, uint32_t &pending, uint64_t &byteCount,
          Process process)
{
    const uint8_t *p = static_cast<const uint8_t *>(data);
    if (!p)
        return;
    // Earlier leftovers must go first to keep the message in order. With 60 bytes pending and 10
    // new ones, 4 complete the block, which is processed, and the other 6 become the new pending
    // bytes.
    if (pending > 0) {
        const uint32_t take = std::min<uint32_t>(numBytes, kBlock - pending);
        std::memcpy(block + pending, p, take);
        pending += take;
        p += take;
        numBytes -= take;
        if (pending < uint32_t(kBlock))
            return;
        process(block);
        byteCount += kBlock;
        pending = 0;
    }
    while (numBytes >= uint32_t(kBlock)) {
        process(p);
        byteCount += kBlock;
        p += kBlock;
        numBytes -= kBlock;
    }
    // Fewer than 64 bytes are left here, so the tail fits and the block is never left full; the
    // padding relies on that room for its 0x80 byte.
    std::memcpy(block, p, numBytes);
    pending = numBytes;
}

// 0x80, zeros, the message length in bits as 64-bit big endian; one or two
// final blocks. The caller's block is left as it was.
template <typename Process>
void padAndProcess(const uint8_t *block, uint32_t pending, uint64_t byteCount, Process process)
{
    uint8_t tail[2 * kBlock] = {};
    std::memcpy(tail, block, pending);
    tail[pending] = 0x80;
    // The marker and the length take 9 bytes. With 55 pending bytes they just fit into one block
    // (55 + 9 = 64); with 56 a second block is needed.
    const int blocks = pending + 9 <= uint32_t(kBlock) ? 1 : 2;
    // byteCount covers processed blocks only, so the pending bytes are added here. For a
    // three-byte message this is (0 + 3) * 8 = 24 bits.
    const uint64_t bits = (byteCount + pending) * 8;
    // The length fills the last 8 bytes of the last block, offset 56 or 120; the bytes between the
    // marker and it are zero from the initializer.
    uint8_t *len = tail + blocks * kBlock - 8;
    writeBigEndian(len, uint32_t(bits >> 32));
    writeBigEndian(len + 4, uint32_t(bits));
    for (int i = 0; i < blocks; ++i)
        process(tail + i * kBlock);
}

std::string toHex(const unsigned char *bytes, int n)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size_t(n) * 2);
    for (int i = 0; i < n; ++i) {
        // The high half of the byte comes first, so 0x3F becomes "3f".
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0x0F];
    }
    return hex;
}

const uint32_t kSha256K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Alphabet value of a character, -1 outside the alphabet.
int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

int base64RunLength(const char *encoded)
{
    // The terminating zero is outside the alphabet and stops the scan, as do '=' and line breaks.
    // A null pointer counts as an empty run.
    int k = 0;
    if (encoded) {
        while (base64Value(static_cast<unsigned char>(encoded[k])) >= 0)
            ++k;
    }
    return k;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// What SHA-256 and SHA-1 share; each class brings its state and processBlock.
template <typename H>
struct ShaDigestOps
{
    static void add(H &h, const void *data, uint32_t numBytes)
    {
        feed(data, numBytes, h.m_block, h.m_pendingCount, h.m_byteCount,
             [&h](const uint8_t *b) { h.processBlock(b); });
    }

    static void processBuffer(H &h)
    {
        padAndProcess(h.m_block, h.m_pendingCount, h.m_byteCount, [&h](const uint8_t *b) { h.processBlock(b); });
    }

    // The state is restored afterwards, so feeding can go on.
    static void getHash(H &h, unsigned char *out)
    {
        // The word count follows from the state array, 8 for SHA-256 and 5 for SHA-1, so out must
        // have room for 32 or 20 bytes.
        constexpr int words = int(sizeof(H::m_state) / sizeof(uint32_t));
        uint32_t saved[words];
        // Padding runs processBlock and so changes m_state, while the pending bytes and both
        // counts stay untouched. Saving the state words is therefore enough to let feeding
        // continue.
        std::memcpy(saved, h.m_state, sizeof saved);
        h.processBuffer();
        for (int i = 0; i < words; ++i)
            writeBigEndian(out + 4 * i, h.m_state[i]);
        std::memcpy(h.m_state, saved, sizeof saved);
    }

    static std::string hex(H &h)
    {
        unsigned char digest[H::HashBytes];
        h.getHash(digest);
        return toHex(digest, H::HashBytes);
    }

    static std::string once(H &h, const void *data, uint32_t numBytes)
    {
        // The reset drops whatever was fed before. The object keeps the new data afterwards, so a
        // later add would extend this message.
        h.reset();
        h.add(data, numBytes);
        return h.getHash();
    }
};

// ---- SHA-256 ----

SHA256::SHA256() { reset(); }

void SHA256::reset()
{
    static const uint32_t init[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // The counts must return to zero together with the state, or old pending bytes and the old
    // length would enter the next digest.
    m_byteCount = 0;
    m_pendingCount = 0;
    std::memset(m_block, 0, sizeof m_block);
    std::memcpy(m_state, init, sizeof m_state);
}

// Compresses one 64-byte block into m_state. The counts are left to the caller, since padding
// blocks also pass through here and must not count as message bytes.
void SHA256::processBlock(const void *block)
{
    const uint8_t *b = static_cast<const uint8_t *>(block);
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = readBigEndian(b + 4 * i);
    // The 16 message words are stretched to 64, each new word mixing four earlier ones; w[16]
    // comes from w[0], w[1], w[9] and w[14]. The unsigned sums wrap modulo 2^32, as the algorithm
    // requires.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = m_state[0], b1 = m_state[1], c = m_state[2], d = m_state[3];
    uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t S1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
        // Each bit of e picks the bit of f when it is 1 and that of g when it is 0; maj below
        // takes the value that at least two of its three inputs have.
        const uint32_t ch = (e & f) ^ (~e & g);
        const uint32_t t1 = h + S1 + ch + kSha256K[i] + w[i];
        const uint32_t S0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
        const uint32_t maj = (a & b1) ^ (a & c) ^ (b1 & c);
        const uint32_t t2 = S0 + maj;
        // The shift has to run from h down to a, because each assignment reads a variable that the
        // next one overwrites. t1 and t2 were taken from the old values before it.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b1;
        b1 = a;
        a = t1 + t2;
    }
    // The working values are added to the previous state, not stored over it, which chains this
    // block to all earlier ones.
    m_state[0] += a;
    m_state[1] += b1;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
    m_state[5] += f;
    m_state[6] += g;
    m_state[7] += h;
}

void SHA256::processBuffer() { ShaDigestOps<SHA256>::processBuffer(*this); }
void SHA256::add(const void *data, uint32_t numBytes) { ShaDigestOps<SHA256>::add(*this, data, numBytes); }
void SHA256::getHash(unsigned char buffer[HashBytes]) { ShaDigestOps<SHA256>::getHash(*this, buffer); }
std::string SHA256::getHash() { return ShaDigestOps<SHA256>::hex(*this); }

std::string SHA256::operator()(const void *data, uint32_t numBytes)
{
    return ShaDigestOps<SHA256>::once(*this, data, numBytes);
}

std::string SHA256::operator()(const std::string &text)
{
    return ShaDigestOps<SHA256>::once(*this, text.data(), uint32_t(text.size()));
}

// ---- SHA-1 ----

SHA1::SHA1() { reset(); }

void SHA1::reset()
{
    static const uint32_t init[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    m_byteCount = 0;
    m_pendingCount = 0;
    std::memset(m_block, 0, sizeof m_block);
    std::memcpy(m_state, init, sizeof m_state);
}

void SHA1::processBlock(const void *block)
{
    const uint8_t *b = static_cast<const uint8_t *>(block);
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = readBigEndian(b + 4 * i);
    // Here 16 words become 80. The rotation by one bit is part of SHA-1; without it the digest
    // would be that of the older SHA-0.
    for (int i = 16; i < 80; ++i)
        w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = m_state[0], b1 = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        // The 80 rounds form four groups of 20, each with its own constant. The first chooses
        // between c and d by the bits of b1, the third takes the majority, and the second and
        // fourth use the same exclusive or.
        if (i < 20) {
            f = (b1 & c) | (~b1 & d);
            k = 0x5a827999;
        } else if (i < 40) {
            f = b1 ^ c ^ d;
            k = 0x6ed9eba1;
        } else if (i < 60) {
            f = (b1 & c) | (b1 & d) | (c & d);
            k = 0x8f1bbcdc;
        } else {
            f = b1 ^ c ^ d;
            k = 0xca62c1d6;
        }
        // t needs the old values of all five variables, so it is computed before the shift.
        const uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b1, 30);
        b1 = a;
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b1;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}

void SHA1::processBuffer() { ShaDigestOps<SHA1>::processBuffer(*this); }
void SHA1::add(const void *data, uint32_t numBytes) { ShaDigestOps<SHA1>::add(*this, data, numBytes); }
void SHA1::getHash(unsigned char buffer[HashBytes]) { ShaDigestOps<SHA1>::getHash(*this, buffer); }
std::string SHA1::getHash() { return ShaDigestOps<SHA1>::hex(*this); }

std::string SHA1::operator()(const void *data, uint32_t numBytes)
{
    return ShaDigestOps<SHA1>::once(*this, data, numBytes);
}

std::string SHA1::operator()(const std::string &text)
{
    return ShaDigestOps<SHA1>::once(*this, text.data(), uint32_t(text.size()));
}

// ---- URL coding ----

std::string urlEncode(std::string text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // The unsigned value keeps c >> 4 within 0 to 15 for bytes from 0x80 on; a negative char
        // would index outside digits.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == 0)
            break;
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            // A blank becomes "%20" and '+' becomes "%2B", so urlDecode, which reads a bare '+' as
            // a blank, gives both back correctly.
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0F];
        }
    }
    return out;
}

std::string urlDecode(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // "%" takes up to two following characters; when they are not
            // all hexadecimal digits the byte is '?', never a stray value.
            const size_t n = std::min<size_t>(2, text.size() - i - 1);
            // "%41" gives 'A', a final "%4" gives the byte 4, and a final "%" alone gives '?'.
            int value = 0;
            bool valid = n > 0;
            for (size_t j = 1; j <= n; ++j) {
                const int h = hexValue(text[i + j]);
                valid = valid && h >= 0;
                value = value * 16 + (h >= 0 ? h : 0);
            }
            out += valid ? char(value) : '?';
            // The characters after '%' are skipped even when they are invalid: "%G1x" gives "?x".
            i += n;
        }
    }
    return out;
}

// ---- Base64 ----

int Base64encode_len(int len)
{
    // Each started group of 3 bytes takes 4 characters: 5 bytes give 7 / 3 = 2 groups, so 8
    // characters and the zero make 9.
    return ((len > 0 ? len : 0) + 2) / 3 * 4 + 1;
}

int Base64encode(char *encoded, const char *data, int len)
{
    if (!encoded)
        return 0;
    const unsigned char *in = reinterpret_cast<const unsigned char *>(data);
    // Null data is coded as empty input, which writes just the terminating zero and returns 1.
    if (!in)
        len = 0;
    char *p = encoded;
    int i = 0;
    for (; i + 2 < len; i += 3) {
        *p++ = kAlphabet[in[i] >> 2];
        *p++ = kAlphabet[((in[i] & 0x03) << 4) | (in[i + 1] >> 4)];
        *p++ = kAlphabet[((in[i + 1] & 0x0F) << 2) | (in[i + 2] >> 6)];
        *p++ = kAlphabet[in[i + 2] & 0x3F];
    }
    // One byte is left, giving two characters and "==", or two bytes, giving three characters and
    // "=": "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (i < len) {
        *p++ = kAlphabet[in[i] >> 2];
        if (i + 1 == len) {
            *p++ = kAlphabet[(in[i] & 0x03) << 4];
            *p++ = '=';
        } else {
            *p++ = kAlphabet[((in[i] & 0x03) << 4) | (in[i + 1] >> 4)];
            *p++ = kAlphabet[(in[i + 1] & 0x0F) << 2];
        }
        *p++ = '=';
    }
    *p++ = '\0';
    return int(p - encoded);
}

int Base64decode_len(const char *encoded)
{
    // This is an upper bound that rounds a partial group up: a run of 2 characters gives 5 / 4 * 3
    // + 1 = 4, although one byte and the zero are written.
    return (base64RunLength(encoded) + 3) / 4 * 3 + 1;
}

int Base64decode(char *plain, const char *encoded)
{
    if (!plain)
        return 0;
    const int k = base64RunLength(encoded);
    auto v = [encoded](int i) { return uint32_t(base64Value(static_cast<unsigned char>(encoded[i]))); };
    unsigned char *out = reinterpret_cast<unsigned char *>(plain);
    int i = 0;
    for (; i + 3 < k; i += 4) {
        // Four 6-bit values form 24 bits, which are split into three bytes from the top down.
        const uint32_t n = (v(i) << 18) | (v(i + 1) << 12) | (v(i + 2) << 6) | v(i + 3);
        *out++ = uint8_t(n >> 16);
        *out++ = uint8_t(n >> 8);
        *out++ = uint8_t(n);
    }
    const int left = k - i;
    // Two leftover characters hold one full byte and three hold two. A single one has just 6 bits,
    // too few for a byte, and is dropped.
    if (left >= 2) {
        const uint32_t n = (v(i) << 18) | (v(i + 1) << 12) | (left == 3 ? v(i + 2) << 6 : 0);
        *out++ = uint8_t(n >> 16);
        if (left == 3)
            *out++ = uint8_t(n >> 8);
    }
    *out = '\0';
    return int(out - reinterpret_cast<unsigned char *>(plain));
}
