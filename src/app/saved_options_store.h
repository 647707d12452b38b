#pragma once
// The options and switches of the saved build that its record does not hold, kept in the
// preferences under "savedoptions" beside "savedstate" and tied to the record's text, so that a
// start gives them back only to the very build they were set on. A build read from a file, a
// paste or a link keeps the options' defaults.

#include <QString>

namespace lumvarro {

class MyHomePageState;
class Preferences;

namespace saved_options {

inline const QString kKey = QStringLiteral("savedoptions");

// Stores the build's options, tied to the saved record `savedRecord`; written by the caller's
// next sync.
void store(Preferences& preferences, const QString& savedRecord, const MyHomePageState& home);

// After `savedRecord` was restored: gives the build the options stored with it, in one change
// step. Options stored with another record, or that cannot be read (a wrong kind, a value out of
// range), are not applied: the console says why and every option keeps its default.
void restore(const Preferences& preferences, const QString& savedRecord, MyHomePageState& home);

}  // namespace saved_options
}  // namespace lumvarro
