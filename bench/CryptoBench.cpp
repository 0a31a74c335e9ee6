/*
 * Times AES encryption to Base64, the way back, and the MD5 hex digest, over generated text whose
 * size comes from the benchmark argument.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Md5.h"

namespace {

const char* const kKey = "k3Y7pQ2wX9rT5vB8nM4cL6hJ1dF0gS2a";

// A save text of the given size: JSON-like, mostly digits and quotes.
std::string SaveText(std::size_t size) {
  // Whole 55-byte records are appended until the size is reached, then the excess is cut: for 256
  // bytes, five records make 275 and 19 are dropped.
  std::string text;
  while (text.size() < size) {
    text += R"({"cash":"123456789.25","level":42,"name":"Donut Shop"},)";
  }
  text.resize(size);
  return text;
}

void BM_AesEncryptToBase64(benchmark::State& state) {
  const std::string text = SaveText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Aes::EncryptToBase64(text, kKey));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AesEncryptToBase64)->Arg(16 << 10)->Arg(256 << 10)->Arg(1 << 20);

void BM_AesDecryptFromBase64(benchmark::State& state) {
  // Encrypted once outside the loop, so only decryption is timed.
  const std::string cipher = engine::Aes::EncryptToBase64(SaveText(static_cast<std::size_t>(state.range(0))), kKey).value;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Aes::DecryptFromBase64(cipher, kKey));
  }
  // Counts plain-text bytes, not the longer Base64 input, so the rate compares directly with the
  // encryption benchmark.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AesDecryptFromBase64)->Arg(16 << 10)->Arg(256 << 10)->Arg(1 << 20);

// A request signature: the MD5 of a request body.
void BM_Md5Hex(benchmark::State& state) {
  const std::string body = SaveText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Md5::Hex(body));
  }
}
BENCHMARK(BM_Md5Hex)->Arg(256)->Arg(4 << 10);

}  // namespace
