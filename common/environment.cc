/*
 * Reads environment variables; unset and empty ones look alike to callers.
 */
#include "common/environment.h"

#include <cstdlib>

std::string GetEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? std::string(value) : std::string();
}
