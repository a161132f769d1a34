#pragma once
// The pack passwords, read from the one settings file that the generator and
// the game build share (data/packs.xml). No password lives anywhere else.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datagen/Diagnostics.h"

namespace datagen {

class PackPasswords {
 public:
  // Every pack the game opens with a password, with the length it expects.
  struct Expected {
    const char* name;
    std::size_t length;
  };
  static const std::vector<Expected>& ExpectedPacks();

  // Reads and checks the file: all nine packs, exact lengths, printable
  // ASCII without blanks or quotes. Errors go to diag; answers false then.
  bool Load(const std::filesystem::path& file, Diagnostics& diag);
  // The password of pack name; empty when unknown.
  const std::string& Get(const std::string& name) const;

 private:
  std::map<std::string, std::string> passwords;  // pack name -> password; default empty
};

}  // namespace datagen
