/*
 * Checks the AES helpers against two outside references, the NIST ECB vectors and the openssl
 * command, and then checks their failure results. Vectors are parsed from hex into raw byte
 * strings, encrypted, compared and decrypted again. The openssl test exchanges data through files
 * in a temporary folder, so both the vector package and the openssl program have to be installed.
 */
#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"

namespace {

// The characters themselves are the key bytes, so the string length picks the AES variant.
const char* const kSaveKey = "k3Y7pQ2wX9rT5vB8nM4cL6hJ1dF0gS2a";  // 32 characters: AES-256
const char* const kEventKey = "Qm7Tz2Lp9Xw4Rk1V";                  // 16 characters: AES-128

// Turns two digits at a time into one byte, so "0aff" gives 0x0a 0xff. An odd last digit is
// dropped, and stoi throws on a pair that holds no hex number.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The byte has to be unsigned: as a negative signed char, 0xff shifted right by 4 would index
  // before the digit table.
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 0x0f]);
  }
  return hex;
}

struct NistVector {
  std::string key;
  std::string plain;
  std::string cipher;
};

// The NIST CAVP response files ("KEY = ..", "PLAINTEXT = ..", "CIPHERTEXT = .." per case).
std::vector<NistVector> ReadRsp(const std::filesystem::path& file) {
  // A file that cannot be opened yields no lines and so an empty result, which the test asserts
  // against.
  std::ifstream in(file);
  std::vector<NistVector> vectors;
  NistVector current;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const auto equals = line.find(" = ");
    // Blank lines and headings such as [ENCRYPT] have no separator and carry no field.
    if (equals == std::string::npos) {
      continue;
    }
    const std::string name = line.substr(0, equals);
    // This runs for other fields such as COUNT as well; their value is simply not stored.
    const std::string value = FromHex(line.substr(equals + 3));
    if (name == "KEY") {
      current.key = value;
    } else if (name == "PLAINTEXT") {
      current.plain = value;
    } else if (name == "CIPHERTEXT") {
      current.cipher = value;
    }
    // A case is complete once all three fields are set, in whichever order they came, since
    // decrypt cases list the ciphertext first. Resetting current keeps a field from carrying into
    // the next case.
    if (!current.key.empty() && !current.plain.empty() && !current.cipher.empty()) {
      vectors.push_back(current);
      current = {};
    }
  }
  return vectors;
}

// NIST's ECB vectors are whole blocks without padding, so the PKCS7 cipher is the NIST cipher
// followed by one block of padding.
TEST(Aes, MatchesNistEcbVectors) {
  const std::filesystem::path folder = "/usr/lib/python3/dist-packages/cryptography_vectors/ciphers/AES/ECB";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "install python3-cryptography-vectors";
  std::size_t checked = 0;
  for (const char* kind : {"GFSbox", "KeySbox", "VarKey", "VarTxt", "MMT"}) {
    for (const char* bits : {"128", "192", "256"}) {
      const auto file = folder / (std::string("ECB") + kind + bits + ".rsp");
      const auto vectors = ReadRsp(file);
      ASSERT_FALSE(vectors.empty()) << file;
      for (const auto& v : vectors) {
        const auto cipher = engine::Aes::EncryptEcb(v.plain, v.key);
        ASSERT_TRUE(cipher) << cipher.error;
        // A 16-byte plaintext gives 32 bytes, of which only the first 16 are compared with the
        // vector.
        ASSERT_EQ(cipher.value.size(), v.cipher.size() + engine::Aes::kBlockSize) << file;
        EXPECT_EQ(ToHex(cipher.value.substr(0, v.cipher.size())), ToHex(v.cipher)) << file << " key " << ToHex(v.key);
        const auto plain = engine::Aes::DecryptEcb(cipher.value, v.key);
        ASSERT_TRUE(plain) << plain.error;
        EXPECT_EQ(plain.value, v.plain);
        ++checked;
      }
    }
  }
  // Sets a floor on the total, so that files which parse but hold few cases do not pass unnoticed.
  EXPECT_GT(checked, 1000u);
}

// Returns the standard output of a shell command. The exit status is not looked at, and a pipe
// that does not open gives an empty string.
std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
      out.append(buffer, n);
    }
    pclose(pipe);
  }
  return out;
}

// The command-line tool is an independent peer for the whole text form: Base64 of AES-ECB-PKCS7.
TEST(Aes, TextFormMatchesOpensslCommandLine) {
  // The process id keeps test processes running at the same time out of each other's files.
  const auto folder = std::filesystem::temp_directory_path() / ("tycoon_aes_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The lengths sit around the 16-byte block: empty, one byte, exactly one block, multi-byte
  // UTF-8, and many blocks.
  const std::string texts[] = {"", "x", "exactly sixteen!", R"({"cash":"1.5e12","name":"Café ☕ 街"})",
                               std::string(1000, 'z')};
  for (const char* key : {kSaveKey, kEventKey}) {
    const std::string cipherName = std::strlen(key) == 32 ? "-aes-256-ecb" : "-aes-128-ecb";
    for (const auto& text : texts) {
      const auto plainFile = folder / "plain";
      // The temporary stream is destroyed at the end of the statement, which flushes and closes
      // the file before openssl reads it.
      std::ofstream(plainFile, std::ios::binary) << text;
      const auto ours = engine::Aes::EncryptToBase64(text, key);
      ASSERT_TRUE(ours) << ours.error;
      // The -K option takes the key as hex, and -A keeps the Base64 on one line, without which
      // long texts would be wrapped and differ from ours.
      const std::string base = "openssl enc " + cipherName + " -K " + ToHex(key) + " -base64 -A";
      EXPECT_EQ(RunCommand(base + " -in " + plainFile.string()), ours.value) << text;

      const auto cipherFile = folder / "cipher";
      std::ofstream(cipherFile, std::ios::binary) << ours.value;
      EXPECT_EQ(RunCommand(base + " -d -in " + cipherFile.string()), text);

      const auto back = engine::Aes::DecryptFromBase64(ours.value, key);
      ASSERT_TRUE(back) << back.error;
      EXPECT_EQ(back.value, text);
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(Aes, FailuresAreValues) {
  const std::string cipher = engine::Aes::EncryptToBase64("the player's save", kSaveKey).value;
  // The 17-byte text pads to two blocks, so raw is 32 bytes. Dropping the last 16 leaves a whole
  // block that ends in the letter v, which is no valid padding length.
  const std::string raw = engine::Base64::Decode(cipher).value;
  struct Case {
    const char* what;
    engine::CryptoResult result;
  };
  const Case cases[] = {
      {"short key", engine::Aes::EncryptEcb("x", "short")},
      {"empty key", engine::Aes::DecryptEcb(raw, "")},
      {"wrong key", engine::Aes::DecryptFromBase64(cipher, "Z3Y7pQ2wX9rT5vB8nM4cL6hJ1dF0gS2a")},
      {"truncated", engine::Aes::DecryptEcb(raw.substr(0, raw.size() - 1), kSaveKey)},
      {"one block short", engine::Aes::DecryptEcb(raw.substr(0, raw.size() - 16), kSaveKey)},
      {"empty cipher", engine::Aes::DecryptEcb("", kSaveKey)},
      {"empty text", engine::Aes::DecryptFromBase64("", kSaveKey)},
      {"not Base64", engine::Aes::DecryptFromBase64("not base64!", kSaveKey)},
      {"key of the other variant", engine::Aes::DecryptFromBase64(cipher, kEventKey)},
  };
  // A failed result must test false, hold no partial output and carry a message.
  for (const auto& c : cases) {
    EXPECT_FALSE(c.result) << c.what;
    EXPECT_TRUE(c.result.value.empty()) << c.what;
    EXPECT_FALSE(c.result.error.empty()) << c.what;
  }
}

TEST(Aes, EcbEncryptsEqualBlocksAlike) {
  // No IV and no chaining: the save format depends on this being plain ECB.
  const auto cipher = engine::Aes::EncryptEcb(std::string(32, 'a'), kEventKey).value;
  // The 32 bytes of text fill two blocks, and PKCS7 adds a third.
  ASSERT_EQ(cipher.size(), 48u);
  EXPECT_EQ(cipher.substr(0, 16), cipher.substr(16, 16));
}

}  // namespace
