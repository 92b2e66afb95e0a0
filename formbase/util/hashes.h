#ifndef HASHES_H
#define HASHES_H

#include "formbase_global.h"

#include <cstdint>
#include <string>

template <typename H>
struct ShaDigestOps;

// FIPS 180-4 SHA-256. getHash may be taken at any point; feeding can go on.
class FORMBASE_EXPORT SHA256
{
public:
    enum { BlockSize = 64, HashBytes = 32 };

    SHA256();
    void reset();
    void add(const void *data, uint32_t numBytes);
    void getHash(unsigned char buffer[HashBytes]);
    // Lower-case hexadecimal digest.
    std::string getHash();
    std::string operator()(const void *data, uint32_t numBytes);
    std::string operator()(const std::string &text);

private:
    template <typename H>
    friend struct ShaDigestOps;
    void processBlock(const void *block);
    void processBuffer();

    uint64_t m_byteCount;
    uint32_t m_pendingCount;
    uint8_t m_block[BlockSize];
    uint32_t m_state[8];
};

// FIPS 180-4 SHA-1, with the same interface.
class FORMBASE_EXPORT SHA1
{
public:
    enum { BlockSize = 64, HashBytes = 20 };

    SHA1();
    void reset();
    void add(const void *data, uint32_t numBytes);
    void getHash(unsigned char buffer[HashBytes]);
    std::string getHash();
    std::string operator()(const void *data, uint32_t numBytes);
    std::string operator()(const std::string &text);

private:
    template <typename H>
    friend struct ShaDigestOps;
    void processBlock(const void *block);
    void processBuffer();

    uint64_t m_byteCount;
    uint32_t m_pendingCount;
    uint8_t m_block[BlockSize];
    uint32_t m_state[5];
};

// RFC 3986 percent-encoding of every byte outside A-Z a-z 0-9 - . _ ~, up
// to the first zero byte.
FORMBASE_EXPORT std::string urlEncode(std::string text);
// "%hh" gives the byte, "+" a blank.
FORMBASE_EXPORT std::string urlDecode(std::string text);

// RFC 4648 Base64 with "=" padding and no line breaks. The _len functions
// give the buffer size needed, terminating zero included.
FORMBASE_EXPORT int Base64encode_len(int len);
// Returns the characters written, the terminating zero included.
FORMBASE_EXPORT int Base64encode(char *encoded, const char *data, int len);
FORMBASE_EXPORT int Base64decode_len(const char *encoded);
// Decodes the leading run of alphabet characters; returns the bytes written
// before the terminating zero.
FORMBASE_EXPORT int Base64decode(char *plain, const char *encoded);

#endif
