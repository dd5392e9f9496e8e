#pragma once
// The table's texts in the language installed now (setup/Language.h).

#include "match/TableTexts.h"

namespace vuzla {

TableTexts TranslatedTableTexts();

}  // namespace vuzla
