#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

namespace lumvarro {

// The companion pages that exist, by name ("VideoPage", "ZorurArezPage", ...): the QML file a
// drawer entry pushes. A drawer entry shows only while its page is registered.
class PageRoutes {
 public:
  void add(const QString& name, const QUrl& page) { pages_.insert(name, page); }
  bool has(const QString& name) const { return pages_.contains(name); }
  QUrl page(const QString& name) const { return pages_.value(name); }

 private:
  QHash<QString, QUrl> pages_;
};

}  // namespace lumvarro
