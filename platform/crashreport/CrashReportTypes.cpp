/*
 * Builds a non-fatal report from a caught exception, with a readable type name where one can be
 * had.
 */
#include "platform/crashreport/CrashReportTypes.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Platform {

NonFatalReport NonFatalReport::FromException(const std::exception& e, std::string stackTrace) {
  // std::exception is polymorphic, so typeid gives the thrown type: a std::runtime_error caught as
  // std::exception is still named as such.
  const char* mangled = typeid(e).name();
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If demangling
  // fails, the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return {status == 0 && demangled ? demangled.get() : mangled, e.what(), std::move(stackTrace)};
}

}  // namespace Platform
