#pragma once
// The recommended-videos page: a pager over the back end's videos, 24 to a page, newest first.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

#include "pages/shared_builds/content_list.h"
#include "pages/shared_builds/content_services.h"
#include "pages/shared_builds/list_pager.h"

namespace lumvarro {

// What one video card shows; the cover is left out unless it is an http or https address.
QVariantMap videoCard(const content::DVideo& video);

class VideoPageModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the companion pages")
  Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(ListPager* pager READ pager CONSTANT)
 public:
  // Asks for the page count and for page 1; a retry asks for the count again until one came.
  VideoPageModel(ContentServices services, QObject* parent = nullptr);

  QVariantMap texts() const;
  ListPager* pager() { return &pager_; }

  // "Open Video" and "Open Build": http and https addresses only.
  Q_INVOKABLE void open(const QString& address);

 Q_SIGNALS:
  void textsChanged();

 private:
  void fetchPageCount();

  ContentServices services_;
  ListPager pager_;
  bool countKnown_ = false;  // a page count has come since the page opened
};

}  // namespace lumvarro
