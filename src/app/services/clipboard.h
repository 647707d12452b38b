/*
 * Puts clipboard text behind an abstract interface, so that callers can work with another
 * implementation than the system's.
 */
#pragma once

#include <QString>

namespace lumvarro {

// Text on the system clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
};

class SystemClipboard : public Clipboard {
 public:
  QString text() const override;
  void setText(const QString& text) override;
};

}  // namespace lumvarro
