#include "engine/core/Handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct GenerationPool {
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;
};

/// Never freed, because static handles may be tested while the process winds down.
GenerationPool& Pool() {
  static auto* pool = new GenerationPool;
  return *pool;
}

}  // namespace

Tracked::Tracked() {
  GenerationPool& pool = Pool();
  if (pool.unused.empty()) {
    generation_ = &pool.counters.emplace_back(0);
    return;
  }
  generation_ = pool.unused.back();
  pool.unused.pop_back();
}

Tracked::~Tracked() {
  ++*generation_;
  Pool().unused.push_back(generation_);
}

void ThrowEmptyHandle() { throw std::logic_error("followed an empty handle"); }

}  // namespace engine
