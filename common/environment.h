// Environment variables.
#pragma once

#include <string>
#include <string_view>

// The value of a variable; empty when it is not set.
std::string GetEnvironment(std::string_view name);
