#pragma once
// The file names of the card pictures in every deck folder.

#include <array>
#include <string>

#include "rules/Cards.h"

namespace vuzla {

// The file names of the faces, by card id: "AC.BMP" .. "KS.BMP".
struct CardTables {
  std::array<std::string, CardCount> CardFileName;
};

void LoadCardNames(CardTables& cards);

// The name of the card back in every deck folder.
inline constexpr const char* CardBackFileName = "S_cardback.bmp";

}  // namespace vuzla
