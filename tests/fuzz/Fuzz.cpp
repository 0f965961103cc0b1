// One reader under the fuzzer, chosen when it is built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Readers.h"
#include "engine/core/Log.h"

namespace {

const fuzz::Reader& Chosen() {
  for (const fuzz::Reader& reader : fuzz::Readers()) {
    if (reader.name == IRON_FUZZ_READER) return reader;
  }
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  engine::log::SetPrintLevel(engine::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Reader& reader = Chosen();
  reader.feed(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
