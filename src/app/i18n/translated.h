#pragma once
// Looks up a text of a module's text list in the current language.

#include <QString>
#include <string_view>

namespace lumvarro {

class Translator;

// The translation of a text from a module's list.
QString translated(const Translator& tr, std::string_view english);

}  // namespace lumvarro
