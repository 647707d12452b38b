#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>

namespace lumvarro {

// The companion pages that exist, by name ("VideoPage", "ZorurArezPage", ...): the QML file a
// drawer entry or a link pushes. A drawer entry shows only while its page is registered and
// offered in the drawer (the iOS-only pages are not, elsewhere).
class PageRoutes {
 public:
  void add(const QString& name, const QUrl& page, bool inDrawer = true) {
    ++revision_;
    pages_.insert(name, page);
    if (inDrawer)
      drawer_.insert(name);
    else
      drawer_.remove(name);
  }
  bool has(const QString& name) const { return pages_.contains(name); }
  bool inDrawer(const QString& name) const { return drawer_.contains(name); }
  QUrl page(const QString& name) const { return pages_.value(name); }
  // Counts the pages added: the same count, the same pages.
  int revision() const { return revision_; }

 private:
  int revision_ = 0;
  QHash<QString, QUrl> pages_;
  QSet<QString> drawer_;
};

}  // namespace lumvarro
