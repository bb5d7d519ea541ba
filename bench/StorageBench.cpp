/*
 * Times Cipher on a text of 200,000 characters, one benchmark for each direction, both with the
 * same fixed key and IV.
 */
#include <benchmark/benchmark.h>

#include "engine/Core.h"
#include "engine/storage/Cipher.h"

namespace {

const std::vector<uint8_t> Key(32, 1);
const std::vector<uint8_t> Iv(16, 2);
const std::string Save(200'000, 's');

void Encipher200KbSave(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Cipher::EncryptText(Save, Key, Iv));
}
BENCHMARK(Encipher200KbSave)->Unit(benchmark::kMillisecond);

void Decipher200KbSave(benchmark::State& state) {
  // Enciphered once before the loop, so that only the deciphering is timed.
  const std::string stored = Cipher::EncryptText(Save, Key, Iv);
  for (auto _ : state) benchmark::DoNotOptimize(Cipher::DecryptText(stored, Key, Iv));
}
BENCHMARK(Decipher200KbSave)->Unit(benchmark::kMillisecond);

}  // namespace
