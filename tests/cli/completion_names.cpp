// Reads the algorithm names a completion offers, one a line, and checks them
// against the table: each must be a spelling dulosum takes (the Name, the
// OptionName, or the Name in lower case without its dashes, letter case
// ignored) of a checksum no other name stands for, and every checksum must
// have one. Exits 1, saying what is wrong, otherwise 0.

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <string>

#include "checksum.h"

namespace {

std::string Lower(std::string_view Text) {
  std::string Result(Text);
  std::transform(Result.begin(), Result.end(), Result.begin(), [](unsigned char C) { return std::tolower(C); });
  return Result;
}

std::string WithoutDashes(std::string Text) {
  std::erase(Text, '-');
  return Text;
}

bool Names(const TChecksumKind& Kind, const std::string& Given) {
  const std::string Name = Lower(Given);
  return Name == Lower(Kind.Name) || Name == Lower(Kind.OptionName) || Name == WithoutDashes(Lower(Kind.Name));
}

}  // namespace

int main() {
  std::array<int, ChecksumCount> Offered{};
  bool Sound = true;
  for (std::string Given; std::getline(std::cin, Given);) {
    if (Given.empty()) continue;
    const auto Kind =
        std::find_if(Checksums.begin(), Checksums.end(), [&](const TChecksumKind& Row) { return Names(Row, Given); });
    if (Kind == Checksums.end()) {
      std::cout << "the completion offers '" << Given << "', which names no checksum of the table\n";
      Sound = false;
    } else if (++Offered[Kind->Checksum] == 2) {
      std::cout << "the completion offers " << Kind->Name << " twice\n";
      Sound = false;
    }
  }
  for (const TChecksumKind& Kind : Checksums)
    if (Offered[Kind.Checksum] == 0) {
      std::cout << "the completion lacks " << Kind.Name << "\n";
      Sound = false;
    }
  return Sound ? 0 : 1;
}
