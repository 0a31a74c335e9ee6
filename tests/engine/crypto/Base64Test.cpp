/*
 * Checks Base64 encoding and decoding on the RFC 4648 vectors, on raw bytes, and on malformed text
 * that the decoder has to refuse through its result.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// RFC 4648, section 10.
TEST(Base64, MatchesRfc4648Vectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(engine::Base64::Encode(plain), encoded);
    const auto decoded = engine::Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded << ": " << decoded.error;
    EXPECT_EQ(decoded.value, plain);
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<char>(i));
  }
  // Visits lengths 0, 37, 74 and so on up to 222. Since 37 leaves remainder 1 when divided by 3,
  // all three padding forms occur.
  for (std::size_t length = 0; length <= bytes.size(); length += 37) {
    const std::string part = bytes.substr(0, length);
    EXPECT_EQ(engine::Base64::Decode(engine::Base64::Encode(part)).value, part);
  }
  // The 16 bits split into 62, 63 and 60, so both symbols that the URL-safe alphabet replaces
  // appear.
  EXPECT_EQ(engine::Base64::Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RejectsMalformedTextAsValue) {
  // Covers missing or misplaced padding, whitespace, URL-safe symbols and data after the padding.
  const char* bad[] = {"Zg", "Zg=", "Zm9", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v Zm9v"};
  for (const char* text : bad) {
    const auto decoded = engine::Base64::Decode(text);
    EXPECT_FALSE(decoded) << text;
    EXPECT_TRUE(decoded.value.empty()) << text;
    EXPECT_FALSE(decoded.error.empty()) << text;
  }
}

}  // namespace
