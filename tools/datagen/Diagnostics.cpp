/*
 * Prints each problem with its place to standard error, and notes to standard output unless quiet,
 * one report at a time under the shared mutex; only Error raises the count that Errors returns.
 */
#include "datagen/Diagnostics.h"

#include <cstdio>

namespace datagen {

void Diagnostics::Error(const std::string& where, const std::string& what) {
  std::lock_guard<std::mutex> hold(lock);
  ++errors;
  std::fprintf(stderr, "ivory-datagen: error: %s: %s\n", where.c_str(), what.c_str());
}

void Diagnostics::Warning(const std::string& where, const std::string& what) {
  std::lock_guard<std::mutex> hold(lock);
  std::fprintf(stderr, "ivory-datagen: warning: %s: %s\n", where.c_str(), what.c_str());
}

void Diagnostics::Note(const std::string& what) const {
  std::lock_guard<std::mutex> hold(lock);
  if (!quiet) std::printf("ivory-datagen: %s\n", what.c_str());
}

}  // namespace datagen
