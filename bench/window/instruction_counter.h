#pragma once
// Counts the user-space instructions this thread retires between start() and stop(), through the
// processor's hardware counter. Where the kernel or the machine offers none (a virtual machine, a
// strict perf_event_paranoid), available() is false and every count is 0.

#include <cstdint>

namespace lumvarro::bench {

class InstructionCounter {
 public:
  InstructionCounter();
  ~InstructionCounter();
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool available() const { return fd_ >= 0; }
  void start();
  // The instructions since the last start().
  std::uint64_t stop();

 private:
  int fd_ = -1;
};

}  // namespace lumvarro::bench
