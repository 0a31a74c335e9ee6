/*
 * Checks the text encryption used with the save key, and the clearing of a string builder. The key
 * is shared state: the AES fixture sets it before a test and empties it afterwards, and two tests
 * replace it midway.
 */
#include "game/core/Extensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Aes.h"

namespace {

using game::Extensions;

// 32 characters of one byte each make the 256 bits that AES-256 needs.
constexpr const char* Key = "12345678901234567890123456789012";

class ExtensionsAes : public ::testing::Test {
 protected:
  void SetUp() override { Extensions::SetSaveKey(Key); }
  void TearDown() override { Extensions::SetSaveKey(""); }
};

TEST_F(ExtensionsAes, RoundTripKeepsNonAsciiText) {
  const std::string text = "{\"name\":\"Zoë — 店 ✓\",\"cash\":1.5e12}";
  const engine::CryptoResult cipher = Extensions::EncryptWithAES(text);
  ASSERT_TRUE(cipher.ok()) << cipher.error;
  EXPECT_NE(cipher.value, text);
  // AES-256 of the UTF-8 bytes under the key, as Base64.
  EXPECT_EQ(cipher.value, engine::Aes::EncryptToBase64(text, Key).value);
  const engine::CryptoResult plain = Extensions::DecryptWithAES(cipher.value);
  ASSERT_TRUE(plain.ok()) << plain.error;
  EXPECT_EQ(plain.value, text);
}

TEST_F(ExtensionsAes, BadInputIsAnError) {
  EXPECT_FALSE(Extensions::DecryptWithAES("not base64!").ok());
  // Four Base64 characters give 3 bytes, while an AES block has 16.
  EXPECT_FALSE(Extensions::DecryptWithAES("AAAA").ok());  // not whole cipher blocks
  const std::string cipher = Extensions::EncryptWithAES("hello").value;
  Extensions::SetSaveKey("abcdefghijklmnopqrstuvwxyz012345");
  // Compares the text and not ok(), since a wrong key can by chance leave padding that looks
  // valid.
  EXPECT_NE(Extensions::DecryptWithAES(cipher).value, "hello");
}

TEST_F(ExtensionsAes, KeyMustBe32Characters) {
  Extensions::SetSaveKey("short");
  EXPECT_FALSE(Extensions::EncryptWithAES("hello").ok());
  // This text decodes to exactly 16 bytes, one whole block, so the failure comes from the key.
  EXPECT_FALSE(Extensions::DecryptWithAES("AAAAAAAAAAAAAAAAAAAAAA==").ok());
}

TEST(Extensions, ContentClearEmptiesTheBuilder) {
  std::string builder(200, 'x');
  Extensions::ContentClear(builder);
  EXPECT_TRUE(builder.empty());
  // Clearing must give the memory back too; a plain clear() usually keeps the capacity.
  EXPECT_LT(builder.capacity(), 200u);
}

}  // namespace
