/*
 * Turns bytes into text and back by moving them through a small bit buffer, eight bits on one side
 * and six on the other.
 */
#include "engine/host/base64.h"

#include <cstdint>

namespace hedgelight::Base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
      // Bits already written stay above the waiting ones in `bits`, and the mask cuts them off.
      text += kAlphabet[bits >> (bitCount - 6) & 0x3F];
    }
  }
  // Two or four bits may be left, filled up with zeros on the right. "M" is 77: 77 >> 2 gives 19,
  // "T", and the last bits 01 become 16, "Q", so the text is "TQ==".
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 0x3F];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  int padding = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const std::size_t digit = kAlphabet.find(c);
    // Once padding has begun, no digit may follow.
    if (digit == kAlphabet.npos || padding > 0) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  // Each padding character stands for two bits left over.
  if (padding > 2 || bitCount != 2 * padding) return std::nullopt;
  return bytes;
}

}  // namespace hedgelight::Base64
