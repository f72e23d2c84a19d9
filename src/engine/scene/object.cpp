#include "engine/scene/object.h"

#include <deque>
#include <vector>

namespace hedgelight {
namespace {

/// Counters are reused but never freed, since any handle may still look at one.
struct CounterPool {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> unused;
};

CounterPool& Counters() {
  static auto* const pool = new CounterPool;  // Outlives even handles in static storage.
  return *pool;
}

std::uint32_t* TakeCounter() {
  CounterPool& pool = Counters();
  if (pool.unused.empty()) return &pool.all.emplace_back(0);
  std::uint32_t* counter = pool.unused.back();
  pool.unused.pop_back();
  return counter;
}

}  // namespace

Object::Object() : counter_(TakeCounter()) {}

Object::~Object() {
  ++*counter_;
  Counters().unused.push_back(counter_);
}

}  // namespace hedgelight
