#include <array>

#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace {

using S = BuildState;

const std::array kConstellationOptionRows{
    heading({"Constellation"}),
    gap(),
    // ganyu
    chip("ganyu", {"Constellation1: Enemy Cryo Res -15%"}, "setGanyuc1On", &S::ganyuc1On),
};

}  // namespace

std::span<const OptionRow> constellationOptionRows() {
  return kConstellationOptionRows;
}

}  // namespace lumvarro::options
