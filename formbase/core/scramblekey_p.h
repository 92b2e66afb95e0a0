#ifndef SCRAMBLEKEY_P_H
#define SCRAMBLEKEY_P_H

// The fixed key with which the reserved area scrambles its two text slots.
// This is obfuscation only, not protection: anyone with the program can undo
// it. Every byte is one that never occurs in UTF-8 (0xC0, 0xC1, 0xF5-0xFF),
// so no byte of a stored text equals the key byte at its place and none
// scrambles to the zero byte that ends a slot.
namespace quorvin_internal {

constexpr int kReservedScrambleKeyLength = 10;
constexpr unsigned char kReservedScrambleKey[kReservedScrambleKeyLength] = {
    0xF7, 0xC1, 0xFB, 0xF5, 0xFE, 0xC0, 0xF9, 0xFC, 0xF6, 0xFA,
};

} // namespace quorvin_internal

#endif
