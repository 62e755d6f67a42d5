#pragma once
// The library's lock count: live objects, factory references and server
// locks. DllCanUnloadNow answers S_OK only when it is zero.

#include <atomic>

namespace corvane::module {

inline std::atomic<long> locks{0};

inline void Lock() { locks.fetch_add(1); }
inline void Unlock() { locks.fetch_sub(1); }

}  // namespace corvane::module
