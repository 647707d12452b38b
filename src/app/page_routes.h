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
  // A route that opens a page on one of its parts: the page takes `section` (a name it knows) and
  // shows that part first. Such a route has no drawer entry.
  void addSection(const QString& name, const QUrl& page, const QString& section) {
    add(name, page, false);
    sections_.insert(name, section);
  }
  bool has(const QString& name) const { return pages_.contains(name); }
  bool inDrawer(const QString& name) const { return drawer_.contains(name); }
  QUrl page(const QString& name) const { return pages_.value(name); }
  // The part the route opens its page on; "" for the page's top.
  QString section(const QString& name) const { return sections_.value(name); }
  // Counts the pages added: the same count, the same pages.
  int revision() const { return revision_; }

 private:
  int revision_ = 0;
  QHash<QString, QUrl> pages_;
  QSet<QString> drawer_;
  QHash<QString, QString> sections_;
};

}  // namespace lumvarro
