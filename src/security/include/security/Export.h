// The configuration module hands the security functions on to its callers, so they keep default visibility.
#pragma once

#define SECURITY_API __attribute__((visibility("default")))
#define SECURITY_LOCAL __attribute__((visibility("hidden")))
