/*
 * Checks the lowercase hex MD5 digest against the RFC 1321 test suite, then its handling of
 * non-ASCII and zero bytes.
 */
#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// RFC 1321, appendix A.5.
TEST(Md5, MatchesRfc1321TestSuite) {
  // The last two texts take two 64-byte blocks: 62 bytes leave no room for the padding and length,
  // and 80 bytes overrun the first block.
  const std::pair<std::string, std::string> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : vectors) {
    EXPECT_EQ(engine::Md5::Hex(text), digest) << text;
  }
}

TEST(Md5, HashesBytesNotCharacters) {
  // The UTF-8 bytes of "é" (digest from md5sum) and an embedded zero byte both count.
  EXPECT_EQ(engine::Md5::Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
  // The explicit length 3 keeps the zero byte and the b; without it the string would end after the
  // a.
  EXPECT_NE(engine::Md5::Hex(std::string("a\0b", 3)), engine::Md5::Hex("ab"));
}

}  // namespace
