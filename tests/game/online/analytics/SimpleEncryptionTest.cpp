/*
 * Compares SimpleEncryption with a fixed AES result, then checks round trips and refusals. The key
 * is static state, so each test sets its own first.
 */
#include "game/online/analytics/SimpleEncryption.h"

#include <gtest/gtest.h>

namespace game::KoEventSystem {
namespace {

TEST(SimpleEncryption, MatchesOpensslAes128EcbAsBase64) {
  // printf '{"a":1}' | openssl enc -aes-128-ecb -K <hex of the key> -nosalt | base64
  SimpleEncryption::SetKey("Ab3dEf6hIj9kLm2n");
  // Seven bytes are padded to one 16-byte block, which gives 24 Base64 characters.
  EXPECT_EQ(SimpleEncryption::EncryptString(R"({"a":1})"), "Fo3FocpWLdtChZ+2erYFEQ==");
  EXPECT_EQ(SimpleEncryption::DecryptString("Fo3FocpWLdtChZ+2erYFEQ=="), R"({"a":1})");
  const std::string text = "Grüße \xF0\x9F\x8D\xA9 and a longer text spanning several blocks";
  EXPECT_EQ(SimpleEncryption::DecryptString(*SimpleEncryption::EncryptString(text)), text);
}

TEST(SimpleEncryption, RefusesAKeyOfTheWrongLengthAndBadCipherText) {
  SimpleEncryption::SetKey("short");
  EXPECT_FALSE(SimpleEncryption::EncryptString("x").has_value());
  SimpleEncryption::SetKey("Ab3dEf6hIj9kLm2n");
  EXPECT_FALSE(SimpleEncryption::DecryptString("not base64!").has_value());
  // Valid Base64, but it decodes to 12 bytes, less than one cipher block.
  EXPECT_FALSE(SimpleEncryption::DecryptString("Fo3FocpWLdtChZ+2").has_value());
}

}  // namespace
}  // namespace game::KoEventSystem
