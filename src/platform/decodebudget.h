#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

namespace pictavo {

// The memory that all decodes in flight may hold together. A decode reserves the pixels it is
// about to allocate; while other decodes hold too much it waits for them to finish, so the
// memory used stays the same however many threads decode at once. A request larger than the
// whole budget is refused at once. Thread-safe.
class DecodeBudget {
 public:
  // What one granted request holds until it is destroyed.
  class Reservation {
   public:
    Reservation() = default;
    Reservation(Reservation&& other) noexcept;
    Reservation& operator=(Reservation&& other) noexcept;
    ~Reservation();
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

    explicit operator bool() const { return budget_ != nullptr; }

   private:
    friend class DecodeBudget;
    Reservation(DecodeBudget* budget, qint64 bytes) : budget_(budget), bytes_(bytes) {}
    void Release();

    DecodeBudget* budget_ = nullptr;
    qint64 bytes_ = 0;
  };

  explicit DecodeBudget(qint64 capacityBytes) : capacity_(capacityBytes) {}

  // The budget every image decode of the program goes through.
  static DecodeBudget& Shared();

  // Waits until `bytes` fit beside what the other decodes hold and reserves them; an empty
  // reservation when `bytes` exceed the whole budget (or are negative).
  Reservation Reserve(qint64 bytes);

  qint64 Capacity() const { return capacity_; }
  // Requests waiting for room at this moment.
  int Waiting() const;

 private:
  void Give(qint64 bytes);

  const qint64 capacity_;
  mutable std::mutex mutex_;
  std::condition_variable freed_;
  qint64 held_ = 0;
  int waiting_ = 0;
};

}  // namespace pictavo
