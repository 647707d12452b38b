#pragma once
// The dialogs that exist, by name ("weaponPicker", "subStats", ...): how a view asks for a dialog
// of another view without knowing it. A dialog's owner registers its opener; a view opens it by
// name with one whole-number argument (a slot, or 0).

#include <QHash>
#include <QString>
#include <functional>

namespace lumvarro {

// The names the dialogs are registered under.
namespace dialog_names {
inline constexpr const char* weaponPicker = "weaponPicker";
inline constexpr const char* setPickerA = "setPickerA";
inline constexpr const char* setPickerB = "setPickerB";
inline constexpr const char* subStats = "subStats";  // argument: the artifact slot, 1 to 5
inline constexpr const char* profileImport = "profileImport";
inline constexpr const char* panelAnalysis = "panelAnalysis";
inline constexpr const char* damageCard = "damageCard";
}  // namespace dialog_names

class DialogRoutes {
 public:
  using Opener = std::function<void(int argument)>;

  void add(const QString& name, Opener opener) { openers_.insert(name, std::move(opener)); }
  void add(const char* name, Opener opener) { add(QString::fromLatin1(name), std::move(opener)); }
  void remove(const char* name) { openers_.remove(QString::fromLatin1(name)); }
  bool has(const char* name) const { return openers_.contains(QString::fromLatin1(name)); }
  // Opens the named dialog; false when none is registered under that name.
  bool open(const char* name, int argument = 0) const {
    const auto found = openers_.constFind(QString::fromLatin1(name));
    if (found == openers_.constEnd()) return false;
    (*found)(argument);
    return true;
  }

 private:
  QHash<QString, Opener> openers_;
};

}  // namespace lumvarro
