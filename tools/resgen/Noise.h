#pragma once
// The builder's names for the shared noise (media/Noise.h).

#include "media/Noise.h"

namespace vuzla::resgen {

using noise::LatticeValue;
using noise::Random;
using noise::ValueNoise;

}  // namespace vuzla::resgen
