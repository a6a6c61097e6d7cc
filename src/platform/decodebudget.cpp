/*
 * Implements the blocking byte budget. Reserve waits on a condition variable until the request
 * fits under capacity. Each Reservation returns its bytes through Give when it is released,
 * destroyed or overwritten by a move.
 */
#include "platform/decodebudget.h"

#include "platform/imageloader.h"

#include <utility>

namespace pictavo {

DecodeBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

DecodeBudget::Reservation& DecodeBudget::Reservation::operator=(Reservation&& other) noexcept {
  if (this != &other) {
    Release();
    budget_ = std::exchange(other.budget_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

DecodeBudget::Reservation::~Reservation() { Release(); }

void DecodeBudget::Reservation::Release() {
  if (budget_) budget_->Give(bytes_);
  budget_ = nullptr;
  bytes_ = 0;
}

DecodeBudget& DecodeBudget::Shared() {
  static DecodeBudget budget(qint64(kImageAllocationLimitMB) * 1024 * 1024);
  return budget;
}

DecodeBudget::Reservation DecodeBudget::Reserve(qint64 bytes) {
  // This is checked before locking, because a request above capacity could never fit and would
  // wait forever.
  if (bytes < 0 || bytes > capacity_) return {};
  std::unique_lock lock(mutex_);
  ++waiting_;
  freed_.wait(lock, [this, bytes] { return held_ + bytes <= capacity_; });
  --waiting_;
  held_ += bytes;
  return Reservation(this, bytes);
}

int DecodeBudget::Waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_;
}

void DecodeBudget::Give(qint64 bytes) {
  {
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
  }
  // Every waiter is woken, since the freed bytes may let several smaller requests fit at once.
  freed_.notify_all();
}

}  // namespace pictavo
